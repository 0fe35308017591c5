#pragma once
// Sets its canvas's scale factor. ConstantPixelSize uses scaleFactor;
// ScaleWithScreenSize matches referenceResolution: the factor is
// (w/refW)^(1-m) * (h/refH)^m with m = matchWidthOrHeight.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);

namespace engine {

class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    float computeScaleFactor(Vec2 screenSize) const;
};

} // namespace engine
