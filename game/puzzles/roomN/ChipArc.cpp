/*
 * Scales the curve's sample by the height: 0.5 at height 1.5 gives -0.75 for Down.
 */
#include "game/puzzles/roomN/ChipArc.h"

#include <algorithm>

namespace game {

float ChipArc::lift(float t) const {
    const float h = arcCurve.evaluate(std::clamp(t, 0.0f, 1.0f)) * arcHeight;
    return arcMode == ArcMode::Up ? h : arcMode == ArcMode::Down ? -h : 0.0f;
}

} // namespace game
