#pragma once
// A texture drawn over the rect without a sprite: a content image by
// address (resolved as sprites are, the whole texture), or a render
// texture set from code, which shows what its camera drew last, or a
// texture made in code (a downloaded picture). uvRect
// picks the part of the texture (0..1, from the lower-left corner).

#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    std::string texture;                          // content address
    std::shared_ptr<RenderTexture> renderTexture; // wins over `texture`; not data
    std::shared_ptr<const Texture> picture;       // a texture made in code; wins over `texture`; not data
    Rect uvRect{0, 0, 1, 1};

    // What to draw: the render texture's, the picture, the addressed image's, or null
    // (then the rect is filled with the colour).
    std::shared_ptr<const Texture> mainTexture() const;
};

} // namespace engine
