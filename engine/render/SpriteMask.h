#pragma once
// An invisible shape that clips renderers whose mask interaction is set:
// VisibleInsideMask renderers show only where some covering mask is,
// VisibleOutsideMask ones only where none is. The shape is the sprite's
// texels with alpha above alphaCutoff, or a rectangle of `size` world units
// around the object (also used when the sprite has no image). Without a
// custom range a mask covers every renderer; with one, the renderers sorted
// after (backSortingLayer, backOrder) up to and including
// (frontSortingLayer, frontOrder). Masks obey the cameras' culling masks.

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteRef.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class SpriteMaskShape { Sprite, Rectangle };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::SpriteMaskShape, Sprite, Rectangle);

namespace engine {

class SpriteMask : public Behaviour {
public:
    SpriteMaskShape shape = SpriteMaskShape::Sprite;
    SpriteRef spriteRef;
    Vec2 size{1, 1};
    float alphaCutoff = 0.1f;
    bool customRange = false;
    std::string frontSortingLayer = "Default";
    int frontOrder = 0;
    std::string backSortingLayer = "Default";
    int backOrder = 0;

    std::shared_ptr<const SpriteImage> sprite() const { return spriteRef.get(); }
    void setSprite(std::shared_ptr<const SpriteImage> sprite) { spriteRef.set(std::move(sprite)); }
    void setSprite(const std::string& address) { spriteRef.setAddress(address); }

    // Appends the mask's shape to the list's masks.
    void collect(DrawList& list) const;
};

} // namespace engine
