/*
 * Computes a canvas's scale factor from a fixed setting or from the screen's size, with 1 as the
 * fallback for unusable values.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::computeScaleFactor(Vec2 screenSize) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) {
        if (std::isfinite(scaleFactor) && scaleFactor > 0) return scaleFactor;
        Log::warning("UI", "canvas scaler: scale factor " + std::to_string(scaleFactor) + " is not positive; using 1");
        return 1;
    }
    // The negated comparisons also catch NaN.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) {
        Log::warning("UI", "canvas scaler: reference resolution must be positive; using scale 1");
        return 1;
    }
    // An empty screen is no settings error, so it gives 1 without a warning.
    if (!(screenSize.x > 0) || !(screenSize.y > 0)) return 1;
    const float m = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.5f, 0.0f, 1.0f);
    // A 3840 by 1080 screen against 1920 by 1080 with m = 0.5 gives 2^0.5 * 1^0.5, about 1.41.
    return std::pow(screenSize.x / referenceResolution.x, 1 - m) * std::pow(screenSize.y / referenceResolution.y, m);
}

} // namespace engine
