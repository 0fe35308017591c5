#include "engine/render/Rasterizer.h"

#include "engine/render/PixelCounter.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanShader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

struct Edge {
    double a, b, c; // e(x, y) = a*x + b*y + c, >= 0 inside
};

// An attribute interpolated linearly over the triangle.
struct Plane {
    double dx = 0, dy = 0, at0 = 0; // value at pixel (0, 0)
    double at(double x, double y) const { return at0 + dx * x + dy * y; }
};

// A triangle prepared for scan conversion; planes map pixel centres to
// texel coordinates (column, row from the top). Edges are sorted by what
// they do to a row: a vertical edge bounds every row at the same x, a
// horizontal one keeps or drops whole rows, a slanted one bounds each row
// at its own x.
struct Setup {
    Edge edges[3];
    Plane tx, ty;
    int rowBegin = 0, rowEnd = 0;
    bool valid = false;
    double lo = 0, hi = 0; // bounds on pixel centres from the clip and the vertical edges
    int slanted[3] = {}, flat[3] = {};
    int slantedCount = 0, flatCount = 0;
};

Edge edgeOf(const RasterVertex& p, const RasterVertex& q) {
    // Swapping p and q negates every coefficient exactly, so a shared edge
    // gives both triangles the same crossing points.
    double a = static_cast<double>(p.y) - q.y;
    double b = static_cast<double>(q.x) - p.x;
    double c = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    return {a, b, c};
}

Setup prepare(const PixelRect& clip, RasterVertex v0, RasterVertex v1, RasterVertex v2, int texW, int texH) {
    Setup s;
    double area = (static_cast<double>(v1.x) - v0.x) * (static_cast<double>(v2.y) - v0.y) -
                  (static_cast<double>(v1.y) - v0.y) * (static_cast<double>(v2.x) - v0.x);
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return s;
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    s.edges[0] = edgeOf(v0, v1);
    s.edges[1] = edgeOf(v1, v2);
    s.edges[2] = edgeOf(v2, v0);

    auto plane = [&](double f0, double f1, double f2) {
        const double x0 = v0.x, y0 = v0.y;
        const double dx = ((f1 - f0) * (v2.y - y0) - (f2 - f0) * (v1.y - y0)) / area;
        const double dy = ((f2 - f0) * (v1.x - x0) - (f1 - f0) * (v2.x - x0)) / area;
        return Plane{dx, dy, f0 - dx * x0 - dy * y0};
    };
    s.tx = plane(static_cast<double>(v0.u) * texW, static_cast<double>(v1.u) * texW, static_cast<double>(v2.u) * texW);
    s.ty = plane((1.0 - v0.v) * texH, (1.0 - v1.v) * texH, (1.0 - v2.v) * texH);

    const double minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    s.rowBegin = static_cast<int>(std::clamp<double>(std::floor(minY), clip.y0, clip.y1));
    s.rowEnd = static_cast<int>(std::clamp<double>(std::ceil(maxY), clip.y0, clip.y1));
    s.valid = s.rowBegin < s.rowEnd;

    s.lo = clip.x0 + 0.5;
    s.hi = clip.x1 + 0.5;
    for (int i = 0; i < 3; ++i) {
        const Edge& e = s.edges[i];
        if (!(e.a > 0) && !(e.a < 0)) {
            s.flat[s.flatCount++] = i;
        } else if (e.b == 0) {
            // b * py + c is c for every row (up to the sign of a zero).
            const double t = -e.c / e.a;
            if (e.a > 0 && t > s.lo) s.lo = t;
            if (e.a < 0 && t < s.hi) s.hi = t;
        } else {
            s.slanted[s.slantedCount++] = i;
        }
    }
    return s;
}

// std::clamp(std::ceil(t), lo, hi) for t not NaN and 0 <= lo <= hi.
inline int ceilClamped(double t, int lo, int hi) {
    if (!(t > lo)) return lo;
    if (t >= hi) return hi;
    const int c = static_cast<int>(t); // t > 0: truncation is floor
    return c < t ? c + 1 : c;
}

// The columns [begin, end) of row `y` whose centres are inside.
bool span(const Setup& s, const PixelRect& clip, int y, int& begin, int& end) {
    const double py = y + 0.5;
    for (int i = 0; i < s.flatCount; ++i) {
        const Edge& e = s.edges[s.flat[i]];
        const double k = e.b * py + e.c;
        if (k < 0 || (k == 0 && !(e.b > 0))) return false;
    }
    double lo = s.lo, hi = s.hi; // as pixel centres
    for (int i = 0; i < s.slantedCount; ++i) {
        const Edge& e = s.edges[s.slanted[i]];
        const double t = -(e.b * py + e.c) / e.a;
        if (e.a > 0) {
            if (t > lo) lo = t;
        } else if (t < hi) {
            hi = t;
        }
    }
    // Centre x + 0.5 >= lo is inside on the left, < hi on the right.
    begin = ceilClamped(lo - 0.5, clip.x0, clip.x1);
    end = ceilClamped(hi - 0.5, clip.x0, clip.x1);
    return begin < end;
}

// Texel coordinate as an int, kept in a safe range before the conversion.
inline int cell(double t, int size) { return static_cast<int>(std::clamp(std::floor(t), -1.0, static_cast<double>(size))); }

inline const uint8_t* texel(const Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return img.data() + (static_cast<size_t>(y) * img.width() + x) * 4;
}

// Texture coordinates step along a row in 16.16 fixed point.
constexpr double kFixedOne = 65536.0;

inline int64_t toFixed(double t) {
    return static_cast<int64_t>(std::clamp(t, -1.0e6, 1.0e6) * kFixedOne);
}

// Shades the pixels [x0, x1) of a row that pass the stencil test, in runs.
template <StencilTest T>
void shadeRow(const SpanShader& shader, uint8_t* row, const uint8_t* stencil, int x0, int x1, int64_t u, int64_t v,
              int64_t du, int64_t dv) {
    if constexpr (T == StencilTest::None) {
        shader.shade(row + static_cast<size_t>(x0) * 4, x1 - x0, u, v);
        PixelCounter::add(x1 - x0);
    } else {
        auto passes = [&](int x) { return T == StencilTest::Inside ? stencil[x] != 0 : stencil[x] == 0; };
        int x = x0;
        while (x < x1) {
            while (x < x1 && !passes(x)) ++x;
            const int first = x;
            while (x < x1 && passes(x)) ++x;
            if (x > first) {
                const int64_t k = first - x0;
                shader.shade(row + static_cast<size_t>(first) * 4, x - first, u + k * du, v + k * dv);
                PixelCounter::add(x - first);
            }
        }
    }
}

template <StencilTest T>
void fillRows(const RasterTarget& target, const Setup& s, const Texture* texture, Rgba8 tint) {
    Image& img = *target.image;
    const size_t width = static_cast<size_t>(img.width());
    const bool bilinear = texture && texture->filter() == FilterMode::Bilinear;
    SpanDraw draw;
    draw.texture = texture ? &texture->image() : nullptr;
    draw.target = &img;
    draw.bilinear = bilinear;
    draw.tint = tint;
    if (texture) {
        draw.du = toFixed(s.tx.dx);
        draw.dv = toFixed(s.ty.dx);
    }
    const SpanShader shader(draw);
    // Bilinear samples are centred on texels.
    const double centre = bilinear ? 0.5 : 0.0;

    // Rows go in batches: their spans first, which keeps the divisions
    // apart from the shading and lets them overlap.
    struct Row {
        int y, x0, x1;
        int64_t u, v;
    };
    constexpr int kBatch = 32;
    Row rows[kBatch];
    for (int y0 = s.rowBegin; y0 < s.rowEnd; y0 += kBatch) {
        const int yEnd = std::min(y0 + kBatch, s.rowEnd);
        int count = 0;
        for (int y = y0; y < yEnd; ++y) {
            Row& r = rows[count];
            if (!span(s, target.clip, y, r.x0, r.x1)) continue;
            r.y = y;
            r.u = r.v = 0;
            if (texture) {
                r.u = toFixed(s.tx.at(r.x0 + 0.5, y + 0.5) - centre);
                r.v = toFixed(s.ty.at(r.x0 + 0.5, y + 0.5) - centre);
            }
            ++count;
        }
        for (int i = 0; i < count; ++i) {
            const Row& r = rows[i];
            uint8_t* row = img.data() + static_cast<size_t>(r.y) * width * 4;
            const uint8_t* st = target.stencil ? target.stencil->data() + static_cast<size_t>(r.y) * width : nullptr;
            shadeRow<T>(shader, row, st, r.x0, r.x1, r.u, r.v, draw.du, draw.dv);
        }
    }
}

// Textures up to this many texels are checked for one colour per draw.
constexpr int kUniformScanTexels = 4096;

// The colour every texel of a small texture shares, packed like a pixel.
bool uniformColour(const Image& img, uint32_t& colour) {
    if (static_cast<long long>(img.width()) * img.height() > kUniformScanTexels) return false;
    const uint8_t* p = img.data();
    colour = pixel::load(p);
    const size_t bytes = img.byteSize();
    for (size_t i = 4; i < bytes; i += 4)
        if (pixel::load(p + i) != colour) return false;
    return true;
}

bool usable(const RasterTarget& target) {
    if (!target.image || target.image->empty() || target.clip.empty()) return false;
    if (target.clip.x0 < 0 || target.clip.y0 < 0 || target.clip.x1 > target.image->width() ||
        target.clip.y1 > target.image->height())
        return false;
    return !target.stencil || target.stencil->size() >= static_cast<size_t>(target.image->width()) * target.image->height();
}

} // namespace

bool Rasterizer::asFill(const Texture* texture, Rgba8& tint) {
    uint32_t texelColour = 0;
    if (!texture || texture->image().empty() || !uniformColour(texture->image(), texelColour)) return false;
    // Every sample, nearest or bilinear, is that colour.
    const uint8_t tintBytes[4] = {tint.r, tint.g, tint.b, tint.a};
    uint8_t t[4];
    pixel::store(t, pixel::modulate(texelColour, pixel::load(tintBytes)));
    tint = {t[0], t[1], t[2], t[3]};
    return true;
}

void Rasterizer::fillTriangle(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b,
                              const RasterVertex& c, const Texture* texture, Rgba8 tint, StencilTest test) {
    if (!usable(target) || tint.a == 0) return;
    if (test != StencilTest::None && !target.stencil) test = StencilTest::None;
    if (texture && texture->image().empty()) texture = nullptr;
    // A texture drawn onto itself is read as it is being written: not a fill.
    if (texture && &texture->image() != target.image && asFill(texture, tint)) {
        texture = nullptr;
        if (tint.a == 0) return;
    }
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    Setup s = prepare(target.clip, a, b, c, tw, th);
    if (!s.valid) return;
    switch (test) {
    case StencilTest::None: fillRows<StencilTest::None>(target, s, texture, tint); break;
    case StencilTest::Inside: fillRows<StencilTest::Inside>(target, s, texture, tint); break;
    case StencilTest::Outside: fillRows<StencilTest::Outside>(target, s, texture, tint); break;
    }
}

void Rasterizer::markStencil(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b,
                             const RasterVertex& c, const Texture* texture, float alphaCutoff) {
    if (!usable(target) || !target.stencil) return;
    if (texture && texture->image().empty()) texture = nullptr;
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    Setup s = prepare(target.clip, a, b, c, tw, th);
    if (!s.valid) return;
    const int width = target.image->width();
    const int cutoff = static_cast<int>(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255.0f);
    for (int y = s.rowBegin; y < s.rowEnd; ++y) {
        int x0, x1;
        if (!span(s, target.clip, y, x0, x1)) continue;
        uint8_t* st = target.stencil->data() + static_cast<size_t>(y) * width;
        for (int x = x0; x < x1; ++x) {
            if (texture) {
                const double u = s.tx.at(x + 0.5, y + 0.5), v = s.ty.at(x + 0.5, y + 0.5);
                const uint8_t* t = texel(texture->image(), cell(u, texture->width()), cell(v, texture->height()));
                if (t[3] <= cutoff) continue;
            }
            st[x] = 1;
        }
    }
}

void Rasterizer::clear(const RasterTarget& target, Rgba8 colour) {
    if (!usable(target)) return;
    Image& img = *target.image;
    const size_t stride = static_cast<size_t>(img.width()) * 4;
    const size_t rowBytes = static_cast<size_t>(target.clip.x1 - target.clip.x0) * 4;
    uint8_t* first = img.data() + static_cast<size_t>(target.clip.y0) * stride + static_cast<size_t>(target.clip.x0) * 4;
    const uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    for (size_t i = 0; i < rowBytes; i += 4) std::memcpy(first + i, bytes, 4);
    for (int y = target.clip.y0 + 1; y < target.clip.y1; ++y)
        std::memcpy(first + static_cast<size_t>(y - target.clip.y0) * stride, first, rowBytes);
    PixelCounter::add(static_cast<int64_t>(target.clip.x1 - target.clip.x0) * (target.clip.y1 - target.clip.y0));
}

} // namespace engine
