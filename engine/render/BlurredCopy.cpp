/*
 * Keeps a blurred duplicate of a render texture in step with it while blurring as little as it
 * can. update() compares the source's stamp and the blur settings with those of its last run, then
 * picks no work, a filter change, a blur around the changed texels or a blur of everything. What
 * it used is recorded at its end, for the next call to compare against.
 */
#include "engine/render/BlurredCopy.h"

#include <algorithm>
#include <array>

namespace engine {

std::shared_ptr<BlurredCopy> BlurredCopy::make(std::shared_ptr<RenderTexture> source) {
    auto copy = std::make_shared<BlurredCopy>(source);
    if (source) source->addBlurredCopy(copy);
    return copy;
}

// source_ is declared before texture_, so it is already set when the texture is sized from it; a
// null source gives one texel.
BlurredCopy::BlurredCopy(std::shared_ptr<RenderTexture> source)
    : source_(std::move(source)),
      texture_(Texture::make(Image(source_ ? source_->width() : 1, source_ ? source_->height() : 1))) {}

void BlurredCopy::setRadii(int radiusX, int radiusY) {
    radiusX_ = std::clamp(radiusX, 0, BoxBlur::kMaxRadius);
    radiusY_ = std::clamp(radiusY, 0, BoxBlur::kMaxRadius);
}

int64_t BlurredCopy::update(const RenderQuality& quality, BandPool* pool) {
    if (!source_) return 0;
    const Texture& from = *source_->texture();
    const BlurSpec spec{radiusX_, radiusY_, quality.blurPasses()};
    const Image& image = from.image();
    const PixelRect whole{0, 0, image.width(), image.height()};
    PixelRect area = whole;
    if (sourceStamp_ == from.stamp() && spec == madeWith_) {
        if (filter_ == quality.blurFilter()) return 0;
    } else if (std::array<int, 4> changed{}; sourceStamp_ != 0 && spec == madeWith_ &&
                                              texture_->width() == image.width() && texture_->height() == image.height() &&
                                              from.changedSince(sourceStamp_, changed)) {
        // What the changed texels reach.
        const int reachX = spec.passes * spec.radiusX, reachY = spec.passes * spec.radiusY;
        // Each pass spreads a texel by the radius, so 3 passes of radius 4 reach 12 texels: a
        // change over x 100 to 120 is blurred over 88 to 132, cut at the image's edges.
        area = {std::max(0, changed[0] - reachX), std::max(0, changed[1] - reachY),
                std::min(whole.x1, changed[2] + reachX), std::min(whole.y1, changed[3] + reachY)};
    }
    int64_t written = 0;
    // False when the filter alone changed: the pixels then stay as they are.
    if (sourceStamp_ != from.stamp() || !(spec == madeWith_)) {
        Image& out = texture_->image();
        written = BoxBlur::blur(image, out, spec, area, pool);
        ++blurs_;
        // A camera's opaque clear leaves the copy opaque: then it hides what lies under it.
        const uint8_t* p = out.data();
        bool opaque = true;
        for (size_t i = 3; opaque && i < out.byteSize(); i += 4) opaque = p[i] == 255;
        if (opaque) texture_->markOpaque();
    }
    if (filter_ != quality.blurFilter()) texture_->setFilter(quality.blurFilter());
    filter_ = quality.blurFilter();
    sourceStamp_ = from.stamp();
    madeWith_ = spec;
    return written;
}

} // namespace engine
