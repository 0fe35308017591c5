/*
 * Chooses the texture to draw by a fixed order of sources.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/SpriteSource.h"

namespace engine {

std::shared_ptr<const Texture> RawImage::mainTexture() const {
    // A render texture that is set decides the result, even if its own texture is null.
    if (renderTexture) return renderTexture->texture();
    if (picture) return picture;
    if (texture.empty()) return nullptr;
    std::shared_ptr<const SpriteImage> sprite = SpriteSource::resolve(texture);
    return sprite && sprite->hasImage() ? sprite->texture : nullptr;
}

} // namespace engine
