/*
 * Creates and resizes the picture behind a render texture with sizes forced to at least 1, and
 * lists the blurred copies still in use.
 */
#include "engine/render/RenderTexture.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {

namespace {
int checked(int size) {
    if (size >= 1) return size;
    Log::error("Render", "render texture size " + std::to_string(size) + " raised to 1");
    return 1;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, FilterMode filter)
    : texture_(Texture::make(Image(checked(width), checked(height)), filter, "RenderTexture")) {}

void RenderTexture::resize(int width, int height) { texture_->image().reset(checked(width), checked(height)); }

} // namespace engine

namespace engine {

std::vector<std::shared_ptr<BlurredCopy>> RenderTexture::blurredCopies() {
    std::vector<std::shared_ptr<BlurredCopy>> held;
    // Expired entries are erased in the same pass that locks the live ones. The returned shared
    // pointers keep those copies alive while the caller works through them.
    std::erase_if(copies_, [&](const std::weak_ptr<BlurredCopy>& weak) {
        std::shared_ptr<BlurredCopy> copy = weak.lock();
        if (!copy) return true;
        held.push_back(std::move(copy));
        return false;
    });
    return held;
}

} // namespace engine
