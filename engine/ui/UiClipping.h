#pragma once
// Where masks let a UI object show: the rect masks, masks and soft masks on
// its parents (up to its root canvas) cut drawing to the intersection of
// their rects, and masks with a sprite also to the sprite's opaque shape
// (soft masks fade by theirs in the painter). UI ray casts
// apply the same clip, counting masks on the hit object itself too.

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

#include <vector>

namespace engine {

class GameObject;
class Mask;
struct SpriteImage;

struct UiClip {
    bool clipped = false;            // `rect` applies
    Rect rect;                       // screen pixels, y up
    std::vector<const Mask*> shapes; // masks drawn through the stencil, outermost first
};

class UiClipping {
public:
    // The clip for drawing the object: masks on its parents.
    static UiClip clipOf(const GameObject& object);
    // Whether a ray cast at `screen` may hit the object.
    static bool passes(const GameObject& object, Vec2 screen);
    // Whether the mask's shape covers the point (its rect, and its sprite's
    // alpha when it has one).
    static bool shapeContains(const Mask& mask, Vec2 screen);
    // The sprite's alpha (0..1, nearest texel) at a point of the screen
    // rect it is stretched over.
    static float spriteAlphaAt(const SpriteImage& sprite, const Rect& screenRect, Vec2 screen);
};

} // namespace engine
