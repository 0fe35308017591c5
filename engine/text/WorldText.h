#pragma once
// Text placed in the world: laid out by the text engine in a box of `size`
// world units (size 0 on an axis: as wide or as tall as the text), drawn
// into a texture at `pixelsPerUnit` and put in the draw list as one quad
// centred on the object, tinted by `color` and the material. The texture is
// kept until the text, its fields or the font change. Without a loaded font
// nothing is drawn.

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextFields.h"

#include <memory>

namespace engine {

class WorldText : public Renderer, public TextFields {
public:
    Color color{1, 1, 1, 1};
    Vec2 size{0, 0};
    float pixelsPerUnit = 100;

    Bounds bounds() const override;
    void collect(DrawList& list) override;

    // The layout drawn, or null without a font.
    const TextLayoutResult* layout();

private:
    Vec2 worldSize() const;

    TextBlock block_;
    uint64_t drawn_ = 0;
    std::shared_ptr<const Texture> texture_;
};

} // namespace engine
