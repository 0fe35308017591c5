#pragma once
// Fades the object's children by the shape of this object's image: each
// drawn pixel keeps `alpha` times the sprite's alpha there (the rect's
// inside when the image has no sprite; nothing outside the rect). The
// children are drawn together and then laid over what is below, so a fade
// of `alpha` fades the whole subtree at once. Ray casts are cut to the
// rect only. The image itself is drawn only with showMaskGraphic.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

#include <memory>

namespace engine {

struct SpriteImage;
class UiImage;

class SoftMask : public Behaviour {
public:
    float alpha = 1;
    bool showMaskGraphic = false;

    // The mask's shape resolved once, to sample many points.
    struct Coverage {
        Rect rect; // screen pixels
        float alpha = 1;
        std::shared_ptr<const SpriteImage> sprite; // null: the whole rect
        float at(Vec2 screen) const; // 0..1
    };

    UiImage* image() const; // the image on this object, if any
    Coverage coverageMap() const;
    float coverage(Vec2 screen) const { return coverageMap().at(screen); }
};

} // namespace engine
