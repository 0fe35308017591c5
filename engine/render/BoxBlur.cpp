#include "engine/render/BoxBlur.h"

#include "engine/render/BandPool.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr int kBandRows = 16;
constexpr int kStripTexels = 16;

// Division by the window's width, rounded to nearest, as a multiply: exact
// for every sum a window of 8-bit values makes (sum * width < 2^40).
struct Divider {
    uint32_t half;
    uint64_t reciprocal;
    explicit Divider(uint32_t width) : half(width / 2), reciprocal(((uint64_t{1} << 40) + width - 1) / width) {}
    uint8_t operator()(uint32_t sum) const { return static_cast<uint8_t>(((sum + half) * reciprocal) >> 40); }
};

// One pass along a line of n texels `step` bytes apart, written to `out`
// with the same layout: the running sums of the four channels.
void blurLine(const uint8_t* in, uint8_t* out, int n, ptrdiff_t step, int r, const Divider& div) {
    uint32_t s[4];
    const uint8_t* first = in;
    const uint8_t* last = in + (n - 1) * step;
    const int reach = std::min(r, n - 1);
    for (int c = 0; c < 4; ++c) {
        s[c] = static_cast<uint32_t>(r) * first[c] + static_cast<uint32_t>(r - reach) * last[c];
        for (int i = 0; i <= reach; ++i) s[c] += in[i * step + c];
    }
    for (int x = 0; x < n; ++x) {
        const uint8_t* add = in + std::min(x + r + 1, n - 1) * step;
        const uint8_t* sub = in + std::max(x - r, 0) * step;
        uint8_t* o = out + x * step;
        for (int c = 0; c < 4; ++c) {
            o[c] = div(s[c]);
            s[c] += static_cast<uint32_t>(add[c]) - sub[c];
        }
    }
}

// One pass down the columns of a strip: `bytes` bytes of each of `rows`
// rows, `pitch` bytes apart, keeping one sum for each byte of the row.
void blurStrip(const uint8_t* in, uint8_t* out, int rows, ptrdiff_t pitch, int bytes, int r, const Divider& div,
               std::vector<uint32_t>& sums) {
    sums.assign(static_cast<size_t>(bytes), 0);
    uint32_t* s = sums.data();
    const uint8_t* first = in;
    const uint8_t* last = in + (rows - 1) * pitch;
    const int reach = std::min(r, rows - 1);
    for (int j = 0; j < bytes; ++j) s[j] = static_cast<uint32_t>(r) * first[j] + static_cast<uint32_t>(r - reach) * last[j];
    for (int i = 0; i <= reach; ++i) {
        const uint8_t* row = in + i * pitch;
        for (int j = 0; j < bytes; ++j) s[j] += row[j];
    }
    for (int y = 0; y < rows; ++y) {
        const uint8_t* add = in + std::min(y + r + 1, rows - 1) * pitch;
        const uint8_t* sub = in + std::max(y - r, 0) * pitch;
        uint8_t* o = out + y * pitch;
        for (int j = 0; j < bytes; ++j) {
            o[j] = div(s[j]);
            s[j] += static_cast<uint32_t>(add[j]) - sub[j];
        }
    }
}

void runParts(BandPool* pool, int parts, const std::function<void(int)>& work) {
    if (pool && parts > 1) {
        pool->run(parts, work);
        return;
    }
    for (int p = 0; p < parts; ++p) work(p);
}

} // namespace

int64_t BoxBlur::blur(const Image& source, Image& out, const BlurSpec& spec, PixelRect area, BandPool* pool) {
    const int W = source.width(), H = source.height();
    if (out.width() != W || out.height() != H) out.reset(W, H);
    area = {std::clamp(area.x0, 0, W), std::clamp(area.y0, 0, H), std::clamp(area.x1, 0, W), std::clamp(area.y1, 0, H)};
    if (area.empty()) return 0;
    const int rx = std::clamp(spec.radiusX, 0, kMaxRadius), ry = std::clamp(spec.radiusY, 0, kMaxRadius);
    const int passes = std::clamp(spec.passes, 0, kMaxPasses);
    const ptrdiff_t pitch = static_cast<ptrdiff_t>(W) * 4;
    const auto copyArea = [&](const uint8_t* from, ptrdiff_t fromPitch, int fx0, int fy0) {
        const size_t bytes = static_cast<size_t>(area.x1 - area.x0) * 4;
        for (int y = area.y0; y < area.y1; ++y)
            std::memcpy(out.data() + y * pitch + area.x0 * 4, from + (y - fy0) * fromPitch + (area.x0 - fx0) * 4, bytes);
        return static_cast<int64_t>(area.x1 - area.x0) * (area.y1 - area.y0);
    };
    if (passes == 0) return copyArea(source.data(), pitch, 0, 0);

    // The texels within the blur's reach of the area; near the crop's own
    // edges (where they are not the image's) the passes go wrong, but no
    // further in than the reach, which the area lies beyond.
    const int reachX = std::min(W, passes * rx), reachY = std::min(H, passes * ry);
    const PixelRect crop{std::max(0, area.x0 - reachX), std::max(0, area.y0 - reachY), std::min(W, area.x1 + reachX),
                         std::min(H, area.y1 + reachY)};
    const int cw = crop.x1 - crop.x0, ch = crop.y1 - crop.y0;
    const ptrdiff_t cropPitch = static_cast<ptrdiff_t>(cw) * 4;
    std::vector<uint8_t> a(static_cast<size_t>(cropPitch) * ch), b(a.size());

    // Rows: every pass of a row in turn, between two rows of its own.
    const Divider divX(static_cast<uint32_t>(2 * rx + 1));
    const int rowBands = (ch + kBandRows - 1) / kBandRows;
    runParts(pool, rowBands, [&](int band) {
        std::vector<uint8_t> line(static_cast<size_t>(cropPitch)), other(line.size());
        for (int y = band * kBandRows; y < std::min(ch, (band + 1) * kBandRows); ++y) {
            const uint8_t* in = source.data() + (crop.y0 + y) * pitch + crop.x0 * 4;
            uint8_t* dest = a.data() + y * cropPitch;
            for (int p = 0; p < passes; ++p) {
                uint8_t* to = p == passes - 1 ? dest : (p % 2 == 0 ? line.data() : other.data());
                blurLine(in, to, cw, 4, rx, divX);
                in = to;
            }
        }
    });

    // Columns: a strip at a time, every pass between the two buffers.
    const Divider divY(static_cast<uint32_t>(2 * ry + 1));
    const int strips = (cw + kStripTexels - 1) / kStripTexels;
    runParts(pool, strips, [&](int strip) {
        std::vector<uint32_t> sums;
        const int x0 = strip * kStripTexels, bytes = (std::min(cw, x0 + kStripTexels) - x0) * 4;
        for (int p = 0; p < passes; ++p) {
            const std::vector<uint8_t>& from = p % 2 == 0 ? a : b;
            std::vector<uint8_t>& to = p % 2 == 0 ? b : a;
            blurStrip(from.data() + x0 * 4, to.data() + x0 * 4, ch, cropPitch, bytes, ry, divY, sums);
        }
    });
    const std::vector<uint8_t>& result = passes % 2 == 1 ? b : a;
    return int64_t{2} * passes * cw * ch + copyArea(result.data(), cropPitch, crop.x0, crop.y0);
}

} // namespace engine
