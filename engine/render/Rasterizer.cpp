#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Rounds x / 255 for x in [0, 255 * 255].
inline int div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline void blendPixel(uint8_t* d, int r, int g, int b, int a) {
    if (a >= 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return;
    }
    if (a <= 0) return;
    const int ia = 255 - a;
    d[0] = static_cast<uint8_t>(div255(r * a + d[0] * ia));
    d[1] = static_cast<uint8_t>(div255(g * a + d[1] * ia));
    d[2] = static_cast<uint8_t>(div255(b * a + d[2] * ia));
    d[3] = static_cast<uint8_t>(a + div255(d[3] * ia));
}

struct Edge {
    double a, b, c; // e(x, y) = a*x + b*y + c, >= 0 inside
};

// An attribute interpolated linearly over the triangle.
struct Plane {
    double dx = 0, dy = 0, at0 = 0; // value at pixel (0, 0)
    double at(double x, double y) const { return at0 + dx * x + dy * y; }
};

// A triangle prepared for scan conversion; planes map pixel centres to
// texel coordinates (column, row from the top).
struct Setup {
    Edge edges[3];
    Plane tx, ty;
    int rowBegin = 0, rowEnd = 0;
    bool valid = false;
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
    return s;
}

// The columns [begin, end) of row `y` whose centres are inside.
bool span(const Setup& s, const PixelRect& clip, int y, int& begin, int& end) {
    const double py = y + 0.5;
    double lo = clip.x0 + 0.5, hi = clip.x1 + 0.5; // as pixel centres
    for (const Edge& e : s.edges) {
        const double k = e.b * py + e.c;
        if (e.a > 0) {
            double t = -k / e.a;
            if (t > lo) lo = t;
        } else if (e.a < 0) {
            double t = -k / e.a;
            if (t < hi) hi = t;
        } else if (k < 0 || (k == 0 && !(e.b > 0))) {
            return false;
        }
    }
    // Centre x + 0.5 >= lo is inside on the left, < hi on the right.
    begin = static_cast<int>(std::clamp<double>(std::ceil(lo - 0.5), clip.x0, clip.x1));
    end = static_cast<int>(std::clamp<double>(std::ceil(hi - 0.5), clip.x0, clip.x1));
    return begin < end;
}

// Texel coordinate as an int, kept in a safe range before the conversion.
inline int cell(double t, int size) { return static_cast<int>(std::clamp(std::floor(t), -1.0, static_cast<double>(size))); }

inline const uint8_t* texel(const Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return img.data() + (static_cast<size_t>(y) * img.width() + x) * 4;
}

enum class Sampling { Solid, Nearest, Bilinear };

// Texture coordinates step along a row in 16.16 fixed point.
constexpr double kFixedOne = 65536.0;

inline int64_t toFixed(double t) {
    return static_cast<int64_t>(std::clamp(t, -1.0e6, 1.0e6) * kFixedOne);
}

inline int clampInt(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

template <bool Tinted>
inline void shade(uint8_t* d, const uint8_t* t, int tr, int tg, int tb, int ta) {
    if constexpr (Tinted) {
        blendPixel(d, div255(t[0] * tr), div255(t[1] * tg), div255(t[2] * tb), div255(t[3] * ta));
    } else if (t[3] == 255) {
        std::memcpy(d, t, 4);
    } else {
        blendPixel(d, t[0], t[1], t[2], t[3]);
    }
}

template <Sampling S, StencilTest T, bool Tinted>
void fillRows(const RasterTarget& target, const Setup& s, const Texture* texture, Rgba8 tint) {
    Image& img = *target.image;
    const int width = img.width();
    const Image* tex = texture ? &texture->image() : nullptr;
    const uint8_t* texels = tex ? tex->data() : nullptr;
    const int tw = tex ? tex->width() : 1, th = tex ? tex->height() : 1;
    const uint8_t* stencil = target.stencil ? target.stencil->data() : nullptr;
    const int tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const int64_t du = toFixed(s.tx.dx), dv = toFixed(s.ty.dx);
    // Bilinear samples are centred on texels.
    const double centre = S == Sampling::Bilinear ? 0.5 : 0.0;

    for (int y = s.rowBegin; y < s.rowEnd; ++y) {
        int x0, x1;
        if (!span(s, target.clip, y, x0, x1)) continue;
        uint8_t* d = img.data() + (static_cast<size_t>(y) * width + x0) * 4;
        const uint8_t* st = stencil ? stencil + static_cast<size_t>(y) * width + x0 : nullptr;
        int64_t u = 0, v = 0;
        if constexpr (S != Sampling::Solid) {
            u = toFixed(s.tx.at(x0 + 0.5, y + 0.5) - centre);
            v = toFixed(s.ty.at(x0 + 0.5, y + 0.5) - centre);
        }
        for (int x = x0; x < x1; ++x, d += 4, u += du, v += dv) {
            if constexpr (T == StencilTest::Inside) {
                if (!*st++) continue;
            } else if constexpr (T == StencilTest::Outside) {
                if (*st++) continue;
            }
            if constexpr (S == Sampling::Solid) {
                blendPixel(d, tr, tg, tb, ta);
            } else if constexpr (S == Sampling::Nearest) {
                const int cx = clampInt(static_cast<int>(u >> 16), tw - 1);
                const int cy = clampInt(static_cast<int>(v >> 16), th - 1);
                shade<Tinted>(d, texels + (static_cast<size_t>(cy) * tw + cx) * 4, tr, tg, tb, ta);
            } else {
                const int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
                const int wx = static_cast<int>((u >> 8) & 255), wy = static_cast<int>((v >> 8) & 255);
                const int xa = clampInt(ix, tw - 1), xb = clampInt(ix + 1, tw - 1);
                const int ya = clampInt(iy, th - 1), yb = clampInt(iy + 1, th - 1);
                const uint8_t* t00 = texels + (static_cast<size_t>(ya) * tw + xa) * 4;
                const uint8_t* t10 = texels + (static_cast<size_t>(ya) * tw + xb) * 4;
                const uint8_t* t01 = texels + (static_cast<size_t>(yb) * tw + xa) * 4;
                const uint8_t* t11 = texels + (static_cast<size_t>(yb) * tw + xb) * 4;
                uint8_t c[4];
                for (int k = 0; k < 4; ++k) {
                    const int top = t00[k] * (256 - wx) + t10[k] * wx;
                    const int bottom = t01[k] * (256 - wx) + t11[k] * wx;
                    c[k] = static_cast<uint8_t>((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
                }
                shade<Tinted>(d, c, tr, tg, tb, ta);
            }
        }
    }
}

template <Sampling S, StencilTest T>
void fillTinted(const RasterTarget& target, const Setup& s, const Texture* texture, Rgba8 tint) {
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (S != Sampling::Solid && white) fillRows<S, T, false>(target, s, texture, tint);
    else fillRows<S, T, true>(target, s, texture, tint);
}

template <Sampling S>
void fillWithTest(const RasterTarget& target, const Setup& s, const Texture* texture, Rgba8 tint, StencilTest test) {
    switch (test) {
    case StencilTest::None: fillTinted<S, StencilTest::None>(target, s, texture, tint); break;
    case StencilTest::Inside: fillTinted<S, StencilTest::Inside>(target, s, texture, tint); break;
    case StencilTest::Outside: fillTinted<S, StencilTest::Outside>(target, s, texture, tint); break;
    }
}

bool usable(const RasterTarget& target) {
    if (!target.image || target.image->empty() || target.clip.empty()) return false;
    if (target.clip.x0 < 0 || target.clip.y0 < 0 || target.clip.x1 > target.image->width() ||
        target.clip.y1 > target.image->height())
        return false;
    return !target.stencil || target.stencil->size() >= static_cast<size_t>(target.image->width()) * target.image->height();
}

} // namespace

void Rasterizer::fillTriangle(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b,
                              const RasterVertex& c, const Texture* texture, Rgba8 tint, StencilTest test) {
    if (!usable(target) || tint.a == 0) return;
    if (test != StencilTest::None && !target.stencil) test = StencilTest::None;
    if (texture && texture->image().empty()) texture = nullptr;
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    Setup s = prepare(target.clip, a, b, c, tw, th);
    if (!s.valid) return;
    if (!texture) fillWithTest<Sampling::Solid>(target, s, nullptr, tint, test);
    else if (texture->filter() == FilterMode::Point) fillWithTest<Sampling::Nearest>(target, s, texture, tint, test);
    else fillWithTest<Sampling::Bilinear>(target, s, texture, tint, test);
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
    for (int y = target.clip.y0; y < target.clip.y1; ++y) {
        uint8_t* d = img.data() + (static_cast<size_t>(y) * img.width() + target.clip.x0) * 4;
        for (int x = target.clip.x0; x < target.clip.x1; ++x, d += 4) {
            d[0] = colour.r;
            d[1] = colour.g;
            d[2] = colour.b;
            d[3] = colour.a;
        }
    }
}

} // namespace engine
