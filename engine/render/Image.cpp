/*
 * Stores pixels as tightly packed bytes and converts colours between floats and 8 bits. Every size
 * change goes through reset(), which keeps the byte count at width x height x 4, and the pixel
 * accessors rely on that after their range check.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Rounds to nearest: 0.5 gives 127.5, which becomes 128.
uint8_t channel(float v) {
    if (!(v > 0.0f)) return 0; // NaN reads as 0
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}
} // namespace

Rgba8 toRgba8(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Color toColor(Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Image::Image(int width, int height, Rgba8 fill) { reset(width, height, fill); }

void Image::reset(int width, int height, Rgba8 colour) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The cast comes first so that the product is computed in size_t and not in int, which large
    // sizes could overflow.
    bytes_.resize(static_cast<size_t>(width_) * height_ * 4);
    fill(colour);
}

void Image::fill(Rgba8 c) {
    if (bytes_.empty()) return;
    const uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(bytes_.data(), pixel, 4);
    // Doubles the filled part until it covers everything.
    for (size_t done = 4; done < bytes_.size();) {
        // Never more than is already filled, so source and target do not overlap. Ten pixels (40
        // bytes) take copies of 4, 8, 16 and finally 8 bytes.
        const size_t n = std::min(done, bytes_.size() - done);
        std::memcpy(bytes_.data() + done, bytes_.data(), n);
        done += n;
    }
}

Rgba8 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = bytes_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = bytes_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

} // namespace engine
