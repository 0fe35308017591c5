/*
 * Builds sprites from a whole texture or as textureless placeholders, and turns a pixel rect into
 * world units.
 */
#include "engine/render/SpriteImage.h"

namespace engine {

Vec2 SpriteImage::worldSize() const {
    // Zero, a negative or NaN counts as 100, so the divisions below stay defined: a 50 x 200 rect
    // then measures 0.5 x 2 units.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {rect.width / ppu, rect.height / ppu};
}

std::shared_ptr<const SpriteImage> SpriteImage::fromTexture(std::shared_ptr<const Texture> texture,
                                                            float pixelsPerUnit, Vec2 pivot, std::string name) {
    auto s = std::make_shared<SpriteImage>();
    s->name = name.empty() && texture ? texture->name() : std::move(name);
    if (texture) s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved only after the name and rect have been read through this pointer; moving it earlier
    // would leave it null for them.
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    return s;
}

std::shared_ptr<const SpriteImage> SpriteImage::placeholder(std::string name, int width, int height,
                                                            float pixelsPerUnit) {
    auto s = std::make_shared<SpriteImage>();
    s->name = std::move(name);
    s->rect = {0, 0, static_cast<float>(width > 0 ? width : 100), static_cast<float>(height > 0 ? height : 100)};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

} // namespace engine
