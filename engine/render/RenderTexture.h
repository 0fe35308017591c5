#pragma once
// An offscreen picture a camera renders into (Camera::targetTexture). Its
// texture is the same object every frame, so sprites and meshes that use it
// show the latest rendering. Hold it through std::shared_ptr.

#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class BlurredCopy;

class RenderTexture {
public:
    // Sizes below 1 become 1 (with a log line).
    RenderTexture(int width, int height, FilterMode filter = FilterMode::Bilinear);
    static std::shared_ptr<RenderTexture> make(int width, int height, FilterMode filter = FilterMode::Bilinear) {
        return std::make_shared<RenderTexture>(width, height, filter);
    }

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    // Clears to transparent black.
    void resize(int width, int height);

    // For sampling (and for the renderer to draw into).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // A copy of the pixels, rows from the top.
    Image readPixels() const { return std::as_const(*texture_).image(); }

    // For the renderer: the pixels its camera draws into, without a new
    // stamp, and the new stamp once something was drawn there.
    Image& drawTarget() { return texture_->image_; }
    void markDrawn() {
        texture_->changedFrom_ = 0;
        texture_->stamp_ = Texture::nextStamp();
    }
    // Drawn again only in `area` (x0, y0, x1, y1): the rest is as before.
    void markDrawn(const std::array<int, 4>& area) {
        texture_->changedFrom_ = texture_->stamp_;
        texture_->changed_ = area;
        texture_->stamp_ = texture_->changedTo_ = Texture::nextStamp();
    }

    // The blurred copies made of it (BlurredCopy::make), which the renderer
    // brings up to date after drawing it; those no longer held are dropped.
    void addBlurredCopy(const std::shared_ptr<BlurredCopy>& copy) { copies_.push_back(copy); }
    std::vector<std::shared_ptr<BlurredCopy>> blurredCopies();

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::weak_ptr<BlurredCopy>> copies_;
};

} // namespace engine
