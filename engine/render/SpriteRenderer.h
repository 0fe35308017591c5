#pragma once
// Draws a sprite as a quad around its pivot, sized by the sprite's pixels per
// unit and scaled, turned and placed by the transform. The colour tints it;
// flips mirror it about the pivot. A sprite without an image is drawn as a
// placeholder: `shape` in `color` (or, while `color` is white, in a colour
// taken from the object's name) with a darker edge and `label` written on it
// (nothing when it is empty: the object's own name is never shown). With no
// sprite at all nothing is drawn.
//
// In data the sprite is a content address, resolved through SpriteSource.

#include "engine/render/PlaceholderArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteRef.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRef spriteRef;
    Color color{};
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // The placeholder's label: its text, font (a font library name; "" for
    // the language's or the default font), language and direction.
    std::string label;
    std::string labelFont;
    std::string labelLanguage;
    bool labelRightToLeft = false;
    PlaceholderShape shape = PlaceholderShape::Box;

    // The sprite drawn, or null when none is set.
    std::shared_ptr<const SpriteImage> sprite() const { return spriteRef.get(); }
    void setSprite(std::shared_ptr<const SpriteImage> sprite) { spriteRef.set(std::move(sprite)); }
    void setSprite(const std::string& address) { spriteRef.setAddress(address); }

    Bounds bounds() const override;
    void collect(DrawList& list) override;

private:
    // Corners in world space, counter-clockwise from the lower left, with their uvs.
    std::array<DrawVertex, 4> corners(const SpriteImage& sprite) const;
    std::shared_ptr<const Texture> placeholderTexture(const SpriteImage& sprite);

    std::shared_ptr<const Texture> placeholder_;
    PlaceholderLabel placeholderLabel_;
    PlaceholderShape placeholderShape_ = PlaceholderShape::Box;
    Rgba8 placeholderFill_{};
    Vec2 placeholderSize_{};
};

} // namespace engine
