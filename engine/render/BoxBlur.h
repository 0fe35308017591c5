#pragma once
// A separable box blur of an RGBA8 image: `passes` box passes of
// 2 * radiusX + 1 texels along each row, then `passes` of 2 * radiusY + 1
// along each column (three passes come close to a Gaussian). Texels beyond
// the edges repeat the edge texel; each pass rounds every channel to the
// nearest value (halves up), in integers, so the bytes are the same on any
// machine and in any number of bands.
//
// Each pass keeps a running sum, so its cost does not grow with the radius:
// rows are blurred a band of rows at a time, columns a strip of columns at a
// time walking down the rows (adds over a row of sums, which vectorise).
// Hand-written: the installed libraries that filter images (pixman's
// separable convolution) weigh every tap of the kernel at every pixel, a
// cost that grows with the radius squared, and need their own image
// layout; the blurs here span tens of texels.
//
// Only `area` of the output is written: it is computed from the source
// texels within the blur's reach of it, and equals what a blur of the whole
// image leaves there (a render texture drawn again in part is blurred again
// only around what changed).

#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

#include <cstdint>

namespace engine {

class BandPool;

struct BlurSpec {
    int radiusX = 0, radiusY = 0; // texels; clamped to [0, kMaxRadius]
    int passes = 3;               // clamped to [0, kMaxPasses]; 0 copies
    bool operator==(const BlurSpec&) const = default;
};

class BoxBlur {
public:
    static constexpr int kMaxRadius = 32767;
    static constexpr int kMaxPasses = 8;

    // Blurs `source` into `out` inside `area` (rows from the top, clamped to
    // the image). `out` takes the source's size when it differs (then it
    // is cleared first and should be blurred whole). The bands go to the
    // pool's threads when one is given. Returns the texels written, the
    // passes' working rows included.
    static int64_t blur(const Image& source, Image& out, const BlurSpec& spec, PixelRect area,
                        BandPool* pool = nullptr);
    static int64_t blur(const Image& source, Image& out, const BlurSpec& spec, BandPool* pool = nullptr) {
        return blur(source, out, spec, {0, 0, source.width(), source.height()}, pool);
    }
};

} // namespace engine
