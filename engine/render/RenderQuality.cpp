/*
 * Holds one process-wide quality setting, cleaned up as it is stored, and computes blur passes and
 * offscreen sizes from a setting's values.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RenderQuality& stored() {
    static RenderQuality quality;
    return quality;
}
} // namespace

int RenderQuality::blurPasses() const { return std::clamp(level, 0, 2) + 1; }

int RenderQuality::scaled(float size) const {
    // The cast drops the fraction: 101 at factor 0.5 gives 50, and 1 at 0.5 gives 0, raised to 1.
    return std::max(1, static_cast<int>(size * resolutionFactor));
}

const RenderQuality& RenderQuality::current() { return stored(); }

void RenderQuality::set(RenderQuality quality) {
    quality.level = std::clamp(quality.level, 0, 2);
    // The negated comparison also catches NaN, which would pass a plain "<= 0" test.
    if (!(quality.resolutionFactor > 0) || !std::isfinite(quality.resolutionFactor)) quality.resolutionFactor = 1;
    quality.resolutionFactor = std::min(quality.resolutionFactor, 1.0f);
    stored() = quality;
}

} // namespace engine
