#pragma once
// Draws the SkeletonAnimation on its object on a UI canvas, in the canvas
// drawing order, instead of in the world: one skeleton unit is
// pixelsPerUnit canvas pixels (times the canvas scale factor), the
// skeleton's origin at the rect's centre. Tinted by `color` and faded by
// the canvas groups above it.

#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation;

class SkeletonGraphic : public Graphic {
public:
    float pixelsPerUnit = 100;

    void paint(Image& target, const Rect& screenRect) const override;
    // The box of the skeleton's drawn quads, placed as paint() places them.
    bool paintBounds(const Rect& screenRect, Rect& bounds) const override;

private:
    // The skeleton drawn and its tint, or null when nothing shows.
    SkeletonAnimation* drawnSkeleton(Color& own) const;
    float scale() const; // target pixels per skeleton unit
};

} // namespace engine
