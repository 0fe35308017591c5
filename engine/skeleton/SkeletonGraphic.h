#pragma once
// Draws the SkeletonAnimation on its object on a UI canvas, in the canvas
// drawing order, instead of in the world: one skeleton unit is
// pixelsPerUnit canvas pixels (times the canvas scale factor), the
// skeleton's origin at the rect's centre. Tinted by `color` and faded by
// the canvas groups above it.

#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    float pixelsPerUnit = 100;

    void paint(Image& target, const Rect& screenRect) const override;
};

} // namespace engine
