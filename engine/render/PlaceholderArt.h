#pragma once
// Pictures for sprites that have no image: a filled rectangle with a
// 1-pixel darker border and a label in the built-in font, scaled as large as
// fits (wrapped onto more lines when needed). Textures are shared between
// callers asking for the same picture while someone holds one.

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PlaceholderArt {
public:
    // Sizes are clamped to 8..1024 pixels.
    static std::shared_ptr<const Texture> texture(std::string_view label, Color fill, int width, int height);
    // Draws the picture into a new image (what texture() holds).
    static Image draw(std::string_view label, Color fill, int width, int height);
    // A stable pleasant colour for a name.
    static Color colorForName(std::string_view name);
};

} // namespace engine
