#pragma once
// A label in a canvas, laid out and drawn by the text engine (fonts,
// rich text, right to left, wrapping and clipping to its rect; fields in
// engine/text/TextFields.h). When no font is loaded for it, it draws in the
// built-in bitmap font instead: one style, scaled to fontSize, aligned in
// the rect, no wrapping.

#include "engine/render/Texture.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextFields.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

struct UiDrawTarget;

class UiText : public Graphic, public TextFields {
public:
    UiText() { raycastTarget = false; }

    // Draws through the text engine into the graphic's rect (screen pixels,
    // y up), inside the target's clip and stencil; false when no font is
    // loaded, so nothing was drawn.
    bool drawWithFont(const UiDrawTarget& target, const Rect& screenRect, float scaleFactor, Color tint) const;
    bool drawWithFont(Image& target, const Rect& screenRect, float scaleFactor, Color tint) const;

    // The layout for a rect of `rectSize` (canvas units): its lines and
    // where each starts in `text`. Null when no font is loaded.
    const TextLayoutResult* layoutFor(Vec2 rectSize, float scaleFactor = 1) const;
    // Unwrapped width and the height wrapped at `width` (canvas units).
    Vec2 preferredSize(float width = 0) const;

    // The bitmap-font picture: white on clear, one texel per font pixel,
    // lines aligned as `alignment` says; null for empty text. Kept until the
    // text or the alignment changes.
    std::shared_ptr<const Texture> glyphTexture() const;

private:
    mutable TextBlock block_;
    mutable std::shared_ptr<const Texture> glyphs_;
    mutable std::string glyphsText_;
    mutable TextAlignment glyphsAlignment_ = TextAlignment::MiddleCenter;
};

} // namespace engine
