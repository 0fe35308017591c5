#pragma once
// A drawable sprite: a rectangle of a texture, its pixels per world unit and
// its pivot. Without a texture it is a placeholder of its rect's size, drawn
// as a labelled rectangle. Shared and immutable once made
// (std::shared_ptr<const SpriteImage>).
//
// (engine::Sprite, in engine/content, is the catalogue's record of a sprite:
// where its image file is. SpriteSource turns records into these.)

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

struct SpriteImage {
    std::string name;                       // usually the content address
    std::shared_ptr<const Texture> texture; // null: a placeholder
    Rect rect{0, 0, 100, 100};              // pixels, from the texture's lower-left corner
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};                 // in the rect, 0..1 from the lower-left corner

    bool hasImage() const { return texture != nullptr; }
    // Size in world units at scale 1.
    Vec2 worldSize() const;

    // The whole texture as a sprite (null texture: a placeholder of 100 x 100 pixels).
    static std::shared_ptr<const SpriteImage> fromTexture(std::shared_ptr<const Texture> texture,
                                                          float pixelsPerUnit = 100,
                                                          Vec2 pivot = {0.5f, 0.5f}, std::string name = {});
    static std::shared_ptr<const SpriteImage> placeholder(std::string name, int width = 100, int height = 100,
                                                          float pixelsPerUnit = 100);
};

} // namespace engine
