#pragma once
// An RGBA8 picture in memory: width x height pixels, four bytes each, rows
// from the top down (row 0 is the top of the picture, as in PNG files).

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Rounds each channel of a colour (clamped to [0, 1]) to 8 bits.
Rgba8 toRgba8(Color c);
Color toColor(Rgba8 c);

class Image {
public:
    Image() = default;
    // Filled with `fill` (transparent black by default). Negative sizes count as 0.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Resizes and fills; keeps the storage when the size does not change.
    void reset(int width, int height, Rgba8 fill = {});
    void fill(Rgba8 colour);

    // Pixel at column x, row y from the top; out of range reads transparent
    // black and writes nothing.
    Rgba8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 colour);
    // Same, with y counted from the bottom (screen coordinates).
    Rgba8 pixelFromBottom(int x, int y) const { return pixel(x, height_ - 1 - y); }

    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t byteSize() const { return bytes_.size(); }
    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

} // namespace engine
