// The rasterizer against a plain per-pixel model of its contract: the same
// coverage rule, texture coordinates evaluated at the first covered pixel
// of each row and stepped in 16.16 fixed point, nearest or bilinear
// sampling clamped at the edges, per-channel tint and source-over blending.
// Images must match byte for byte.

#include "RenderTestUtil.h"

#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace rendertest;

namespace {

namespace model {

// Divides by 255 to the nearest whole number without a division, for 0 to 255 * 255. For 25600
// (100.39): 25728 >> 8 is 100, and (25728 + 100) >> 8 gives 100. The top value 65025 gives 255, so
// the result fits a byte.
int div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source-over with colour not premultiplied by alpha. The weights a and 255 - a add up to 255,
// which keeps each sum within div255's range. For example, red 255 at alpha 128 over 0 gives 128,
// and over an opaque pixel the alpha stays 128 + 127 = 255.
void blend(uint8_t* d, int r, int g, int b, int a) {
    if (a >= 255) {
        d[0] = uint8_t(r), d[1] = uint8_t(g), d[2] = uint8_t(b), d[3] = 255;
        return;
    }
    if (a <= 0) return;
    const int ia = 255 - a;
    d[0] = uint8_t(div255(r * a + d[0] * ia));
    d[1] = uint8_t(div255(g * a + d[1] * ia));
    d[2] = uint8_t(div255(b * a + d[2] * ia));
    d[3] = uint8_t(a + div255(d[3] * ia));
}

// The line a * x + b * y + c = 0 through two vertices. The value is positive on the triangle's
// inner side once setUp has fixed the winding.
struct Edge {
    double a, b, c;
};

// The order of p and q sets the sign. From (0, 0) to (4, 0) the result is a = 0, b = 4, c = 0, so
// points with larger y, lower on the image, are positive.
Edge edgeOf(const RasterVertex& p, const RasterVertex& q) {
    return {double(p.y) - q.y, double(q.x) - p.x, double(p.x) * q.y - double(q.x) * p.y};
}

// A value that changes linearly over the image: its step per pixel in x and y, and its value at
// the origin.
struct Plane {
    double dx = 0, dy = 0, at0 = 0;
    double at(double x, double y) const { return at0 + dx * x + dy * y; }
};

// The edges have no initial values, so check valid before reading them; setUp leaves it false for
// triangles it rejects.
struct Triangle {
    Edge edges[3];
    Plane tx, ty;
    int rowBegin = 0, rowEnd = 0;
    bool valid = false;
};

// Takes the vertices by value because it may swap them. tx and ty come out in texels, with tw and
// th as the texture's size.
Triangle setUp(const PixelRect& clip, RasterVertex v0, RasterVertex v1, RasterVertex v2, int tw, int th) {
    Triangle t;
    double area = (double(v1.x) - v0.x) * (double(v2.y) - v0.y) - (double(v1.y) - v0.y) * (double(v2.x) - v0.x);
    // The negated comparison also rejects a NaN area, for which every ordered comparison is false.
    // Dividing by an area of nearly zero would make the planes useless.
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return t;
    // Swapping two vertices gives each triangle the same winding, so inside is the positive side
    // of all three edges. The texture coordinates move with their vertices, so the picture is not
    // mirrored.
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    t.edges[0] = edgeOf(v0, v1);
    t.edges[1] = edgeOf(v1, v2);
    t.edges[2] = edgeOf(v2, v0);
    // Finds the plane through the three vertex values. With vertices (0, 0), (10, 0), (0, 10) and
    // values 0, 20, 0 the area is 100, dx is 20 * 10 / 100 = 2 and dy is 0.
    auto plane = [&](double f0, double f1, double f2) {
        const double x0 = v0.x, y0 = v0.y;
        const double dx = ((f1 - f0) * (v2.y - y0) - (f2 - f0) * (v1.y - y0)) / area;
        const double dy = ((f2 - f0) * (v1.x - x0) - (f1 - f0) * (v2.x - x0)) / area;
        return Plane{dx, dy, f0 - dx * x0 - dy * y0};
    };
    t.tx = plane(double(v0.u) * tw, double(v1.u) * tw, double(v2.u) * tw);
    // v runs upward while image rows run downward, so v = 1 maps to row 0 and v = 0 to the bottom
    // edge at th.
    t.ty = plane((1.0 - v0.v) * th, (1.0 - v1.v) * th, (1.0 - v2.v) * th);
    const double minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    // Clamped as doubles before the cast, since a far-off vertex could exceed the range of int.
    // The range may include a row whose centre line misses the triangle; rowSpan rejects it.
    t.rowBegin = int(std::clamp<double>(std::floor(minY), clip.y0, clip.y1));
    t.rowEnd = int(std::clamp<double>(std::ceil(maxY), clip.y0, clip.y1));
    t.valid = t.rowBegin < t.rowEnd;
    return t;
}

// Pixel centres inside: each edge bounds the row where it crosses the row's
// centre line (on the left inclusive, on the right exclusive); a horizontal
// edge keeps the row when the centre line is inside or, on the edge, when
// the edge runs to the right.
bool rowSpan(const Triangle& t, const PixelRect& clip, int y, int& begin, int& end) {
    const double py = y + 0.5;
    // The bounds start at the clip, shifted by half a pixel so that without any edge the formulas
    // below return exactly clip.x0 and clip.x1.
    double lo = clip.x0 + 0.5, hi = clip.x1 + 0.5;
    for (const Edge& e : t.edges) {
        // k is the edge's value at x = 0 on this centre line, so the edge crosses the line at x =
        // -k / a. A positive a means the inside lies to the right and raises lo; a negative one
        // lowers hi.
        const double k = e.b * py + e.c;
        if (e.a > 0) lo = std::max(lo, -k / e.a);
        else if (e.a < 0) hi = std::min(hi, -k / e.a);
        else if (k < 0 || (k == 0 && !(e.b > 0))) return false;
    }
    // A crossing exactly on a centre goes to one side only. With lo = 2.5 and hi = 5.5 the span is
    // pixels 2 to 4: centre 2.5 is in, 5.5 is out. Triangles that share this edge therefore never
    // both draw the pixel, which would show when blending.
    begin = int(std::clamp<double>(std::ceil(lo - 0.5), clip.x0, clip.x1));
    end = int(std::clamp<double>(std::ceil(hi - 0.5), clip.x0, clip.x1));
    return begin < end;
}

int64_t fixed(double t) { return int64_t(std::clamp(t, -1.0e6, 1.0e6) * 65536.0); }

// Coordinates outside the image repeat its border texels, so callers may pass -1 or the full
// width. Pixels are four bytes each, with the top row first.
const uint8_t* texel(const Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return img.data() + (size_t(y) * img.width() + x) * 4;
}

void sample(const Texture& tex, int64_t u, int64_t v, uint8_t out[4]) {
    const Image& img = tex.image();
    // Shifting right rounds down for negative values too: -16384 becomes cell -1, not 0, which
    // texel then clamps to the border.
    const int ix = int(u >> 16), iy = int(v >> 16);
    if (tex.filter() == FilterMode::Point) {
        std::copy_n(texel(img, ix, iy), 4, out);
        return;
    }
    // The weights are the top eight bits of the fraction. At u = 1.25, stored as 81920, the cell
    // is 1 and wx is 64, a quarter of the way to the next texel.
    const int wx = int((u >> 8) & 255), wy = int((v >> 8) & 255);
    const uint8_t *t00 = texel(img, ix, iy), *t10 = texel(img, ix + 1, iy);
    const uint8_t *t01 = texel(img, ix, iy + 1), *t11 = texel(img, ix + 1, iy + 1);
    for (int k = 0; k < 4; ++k) {
        const int top = t00[k] * (256 - wx) + t10[k] * wx;
        const int bottom = t01[k] * (256 - wx) + t11[k] * wx;
        // Weights total 256 along each axis, hence 65536 together; adding half of that rounds to
        // nearest. Four texels of 255 give 255 again, so the byte can't overflow.
        out[k] = uint8_t((top * (256 - wy) + bottom * wy + 32768) >> 16);
    }
}

// Reference for Rasterizer::fillTriangle. Arithmetic and the order of pixels are part of what is
// compared, so a change in rounding here changes the expected bytes.
void fillTriangle(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  const Texture* texture, Rgba8 tint, StencilTest test) {
    if (tint.a == 0) return;
    // Without a stencil there is nothing to test against; keeping the test would dereference a
    // null pointer below.
    if (!target.stencil) test = StencilTest::None;
    // Untextured triangles use a 1 x 1 size so that the same setup works; their texture
    // coordinates are computed but never sampled.
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const Triangle t = setUp(target.clip, a, b, c, tw, th);
    if (!t.valid) return;
    Image& img = *target.image;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Texel centres lie at halves, so bilinear sampling shifts by 0.5: a coordinate of 3.5 becomes
    // 3.0, which is texel 3 with no share of its neighbour. Nearest sampling needs only the cell
    // that contains the point.
    const double centre = texture && texture->filter() == FilterMode::Bilinear ? 0.5 : 0.0;
    const int64_t du = fixed(t.tx.dx), dv = fixed(t.ty.dx);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        int x0, x1;
        if (!rowSpan(t, target.clip, y, x0, x1)) continue;
        // Evaluated once at the row's first covered pixel and then stepped. The rounding in du and
        // dv adds up along the row, so evaluating each pixel afresh could pick other texels.
        // Cutting the clip into bands of rows leaves x0 alone and so changes nothing.
        int64_t u = fixed(t.tx.at(x0 + 0.5, y + 0.5) - centre), v = fixed(t.ty.at(x0 + 0.5, y + 0.5) - centre);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const size_t i = size_t(y) * img.width() + x;
            // A skipped pixel still advances u and v, because the steps sit in the loop header.
            if (test == StencilTest::Inside && !(*target.stencil)[i]) continue;
            if (test == StencilTest::Outside && (*target.stencil)[i]) continue;
            uint8_t* d = img.data() + i * 4;
            if (!texture) {
                blend(d, tint.r, tint.g, tint.b, tint.a);
                continue;
            }
            uint8_t s[4];
            sample(*texture, u, v, s);
            // Only a shortcut: div255(s * 255) is s, so a white tint gives the same bytes on
            // either path.
            if (white) blend(d, s[0], s[1], s[2], s[3]);
            else blend(d, div255(s[0] * tint.r), div255(s[1] * tint.g), div255(s[2] * tint.b), div255(s[3] * tint.a));
        }
    }
}

// Reference for Rasterizer::markStencil. It only ever writes ones, so marks from several triangles
// add up, and it leaves the image untouched. The target must have a stencil.
void markStencil(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                 const Texture* texture, float alphaCutoff) {
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const Triangle t = setUp(target.clip, a, b, c, tw, th);
    if (!t.valid) return;
    // Alpha must be greater than the cutoff. 0.5 becomes 127, so alpha 127 is skipped and 128
    // marks. At 0 or below, clear texels are still skipped; at 1 or above no textured pixel marks.
    const int cutoff = int(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255.0f);
    // Limits the value to one cell past either end before the cast to int; texel then clamps it to
    // the border.
    auto cell = [](double v, int size) { return int(std::clamp(std::floor(v), -1.0, double(size))); };
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        int x0, x1;
        if (!rowSpan(t, target.clip, y, x0, x1)) continue;
        for (int x = x0; x < x1; ++x) {
            if (texture) {
                // Evaluated afresh for each pixel, unlike the stepping in fillTriangle, and read
                // from the nearest texel whatever the texture's filter is.
                const double u = t.tx.at(x + 0.5, y + 0.5), v = t.ty.at(x + 0.5, y + 0.5);
                if (texel(texture->image(), cell(u, tw), cell(v, th))[3] <= cutoff) continue;
            }
            (*target.stencil)[size_t(y) * target.image->width() + x] = 1;
        }
    }
}

} // namespace model

// Deterministic random scenes.
struct Maker {
    // All random values come from this one engine, so the order of calls is part of the scene: one
    // extra draw changes everything after it for that seed. The standard fixes the engine's
    // numbers but not the distributions', so another standard library may build other scenes.
    std::mt19937 rng;
    explicit Maker(unsigned seed) : rng(seed) {}

    // Both ends are included, so range(0, 2) has three outcomes.
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    uint8_t byte() { return uint8_t(range(0, 255)); }
    // Now and then on a whole or half pixel, where ties are decided.
    float coordinate(double lo, double hi) {
        const double v = real(lo, hi);
        switch (range(0, 4)) {
        case 0: return float(std::round(v));
        case 1: return float(std::round(v) + 0.5);
        default: return float(v);
        }
    }
    // alphaKind 0: opaque, 1: opaque or clear, 2: anything.
    Image image(int w, int h, int alphaKind) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t a = 255;
                if (alphaKind == 1 && range(0, 3) == 0) a = 0;
                if (alphaKind == 2) a = byte();
                // Values in a braced list are evaluated from left to right, which keeps the
                // channel order repeatable.
                img.setPixel(x, y, {byte(), byte(), byte(), a});
            }
        return img;
    }
    Rgba8 tint() {
        // White, white with any alpha, and opaque colours come up one time in five each; the
        // remaining two in five are arbitrary.
        switch (range(0, 4)) {
        case 0: return {255, 255, 255, 255};
        case 1: return {255, 255, 255, byte()};
        case 2: return {byte(), byte(), byte(), 255};
        default: return {byte(), byte(), byte(), byte()};
        }
    }
};

struct Canvas {
    Image image;
    std::vector<uint8_t> stencil;
    PixelRect clip;
    // Points into this canvas, so the target must not outlive it. A copied canvas needs its own
    // target() to draw on its own pixels.
    RasterTarget target() { return {&image, &stencil, clip}; }
};

Canvas makeCanvas(Maker& m) {
    Canvas c;
    const int w = m.range(1, 80), h = m.range(1, 60);
    c.image = m.image(w, h, 2);
    c.stencil.resize(size_t(w) * h);
    const int kind = m.range(0, 2);
    // Chosen per canvas: all clear, an even mix, or about seven cells in eight set.
    for (auto& s : c.stencil) s = kind == 0 ? 0 : uint8_t(kind == 1 ? m.range(0, 1) : (m.range(0, 7) ? 1 : 0));
    c.clip = {0, 0, w, h};
    // One canvas in three gets a partial clip. It can be empty: with w = 1 both x bounds may be 0,
    // and then nothing may be drawn.
    if (m.range(0, 2) == 0) c.clip = {m.range(0, w / 2), m.range(0, h / 2), m.range(w / 2, w), m.range(h / 2, h)};
    return c;
}

Texture makeTexture(Maker& m, FilterMode filter, bool oneColour = false) {
    const int w = m.range(1, 40), h = m.range(1, 40);
    // Half of the one-colour textures are opaque; the others get a random alpha.
    if (oneColour) return Texture(Image(w, h, {m.byte(), m.byte(), m.byte(), m.range(0, 1) ? uint8_t(255) : m.byte()}), filter);
    return Texture(m.image(w, h, m.range(0, 2)), filter);
}

// Reports the first pixel that differs.
void expectImagesEqual(const Image& got, const Image& want, const std::string& what) {
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (!(got.pixel(x, y) == want.pixel(x, y))) {
                // A non-fatal failure: the following rounds still run and report their own first
                // difference.
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << ::testing::PrintToString(got.pixel(x, y))
                              << ", expected " << ::testing::PrintToString(want.pixel(x, y));
                return;
            }
}

// The clip cut into bands of a few rows, as the renderer's threads draw it.
std::vector<RasterTarget> bandsOf(Canvas& canvas, int rows) {
    // The bands share the canvas's image and stencil and differ only in their clip rows. A clip of
    // rows 2 to 10 cut by 3 gives 2-5, 5-8 and 8-10, with the end row excluded.
    std::vector<RasterTarget> bands;
    for (int y = canvas.clip.y0; y < canvas.clip.y1; y += rows) {
        RasterTarget t = canvas.target();
        t.clip.y0 = y;
        t.clip.y1 = std::min(canvas.clip.y1, y + rows);
        bands.push_back(t);
    }
    return bands;
}

// Draws with the rasterizer over the whole clip and band by band, and with
// the model, and reports the first difference.
template <class Draw>
void expectSame(Canvas canvas, const Draw& draw, const std::string& what) {
    // Both copies are taken before anything is drawn, so the three drawings start from the same
    // pixels, stencil and clip.
    Canvas expected = canvas, banded = canvas;
    draw(canvas.target(), true);
    draw(expected.target(), false);
    expectImagesEqual(canvas.image, expected.image, what);
    for (const RasterTarget& band : bandsOf(banded, 3)) draw(band, true);
    expectImagesEqual(banded.image, expected.image, what + ", in bands");
}

struct Setting {
    const char* name;
    bool textured;
    FilterMode filter;
    bool oneColour = false; // every texel alike: drawn as a fill
};

const Setting kSettings[] = {
    {"untextured", false, FilterMode::Point},
    {"nearest", true, FilterMode::Point},
    {"bilinear", true, FilterMode::Bilinear},
    {"one-colour nearest", true, FilterMode::Point, true},
    {"one-colour bilinear", true, FilterMode::Bilinear, true},
};

} // namespace

TEST(Rasterizer, TrianglesMatchThePerPixelModel) {
    for (const Setting& setting : kSettings) {
        // Reseeding for each setting repeats the scenes: untextured, nearest and bilinear make the
        // same draws from the engine and so get the same geometry.
        Maker m(11);
        for (int round = 0; round < 300; ++round) {
            Canvas canvas = makeCanvas(m);
            // Made even for the untextured setting, which keeps the random sequence in step with
            // the textured ones.
            const Texture texture = makeTexture(m, setting.filter, setting.oneColour);
            const Texture* tex = setting.textured ? &texture : nullptr;
            const Rgba8 tint = m.tint();
            const auto test = static_cast<StencilTest>(m.range(0, 2));
            const int w = canvas.image.width(), h = canvas.image.height();
            // Mostly on the canvas, sometimes far outside it.
            const double reach = m.range(0, 5) == 0 ? 50.0 : 0.3;
            RasterVertex v[3];
            for (RasterVertex& p : v)
                p = {m.coordinate(-reach * w, (1 + reach) * w), m.coordinate(-reach * h, (1 + reach) * h),
                     float(m.real(-0.3, 1.3)), float(m.real(-0.3, 1.3))};
            expectSame(
                canvas,
                [&](const RasterTarget& t, bool fast) {
                    if (fast) Rasterizer::fillTriangle(t, v[0], v[1], v[2], tex, tint, test);
                    else model::fillTriangle(t, v[0], v[1], v[2], tex, tint, test);
                },
                std::string(setting.name) + " triangle, round " + std::to_string(round));
        }
    }
}

TEST(Rasterizer, QuadsMatchThePerPixelModel) {
    // Sprites: rectangles split along a diagonal, upright (one texture row
    // per pixel row), flipped, scaled over or under the texture, or turned.
    for (const Setting& setting : kSettings) {
        Maker m(23);
        for (int round = 0; round < 300; ++round) {
            Canvas canvas = makeCanvas(m);
            const Texture texture = makeTexture(m, setting.filter, setting.oneColour);
            const Texture* tex = setting.textured ? &texture : nullptr;
            const Rgba8 tint = m.tint();
            const auto test = static_cast<StencilTest>(m.range(0, 2));
            const double cx = m.real(-0.2, 1.2) * canvas.image.width(), cy = m.real(-0.2, 1.2) * canvas.image.height();
            // Half sizes, so the quad is drawn at 0.6 to 3 times the texture's size.
            const double hw = m.real(0.3, 1.5) * texture.width(), hh = m.real(0.3, 1.5) * texture.height();
            const double turn = m.range(0, 3) == 0 ? m.real(0, 6.3) : 0;
            const bool flip = m.range(0, 3) == 0;
            // uvs a little past the texture now and then, to clamp.
            const double over = m.range(0, 2) == 0 ? m.real(0, 0.3) : 0;
            RasterVertex q[4];
            const double sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                const double x = sx[k] * hw, y = sy[k] * hh;
                // With over = 0 the corners get u 0 or 1 and v 0 or 1, with v = 1 at the top,
                // where sy is -1. With over = 0.2 they run from -0.2 to 1.2.
                const double u = (flip ? -sx[k] : sx[k]) * (0.5 + over) + 0.5, vv = (0.5 - sy[k] * (0.5 + over));
                // Rounding is decided per corner, so an upright quad may lean slightly; whole
                // coordinates also bring pixel centres and edges into exact ties.
                q[k] = {m.range(0, 1) ? float(cx + x * std::cos(turn) - y * std::sin(turn))
                                      : float(std::round(cx + x * std::cos(turn) - y * std::sin(turn))),
                        float(cy + x * std::sin(turn) + y * std::cos(turn)), float(u), float(vv)};
            }
            expectSame(
                canvas,
                [&](const RasterTarget& t, bool fast) {
                    // The halves are corners 0, 1, 2 and 0, 2, 3. A pixel on their shared diagonal
                    // must be drawn once, or a translucent tint would be blended twice.
                    for (int half = 0; half < 2; ++half) {
                        const RasterVertex& b = q[1 + half];
                        const RasterVertex& c = q[2 + half];
                        if (fast) Rasterizer::fillTriangle(t, q[0], b, c, tex, tint, test);
                        else model::fillTriangle(t, q[0], b, c, tex, tint, test);
                    }
                },
                std::string(setting.name) + " quad, round " + std::to_string(round));
        }
    }
}

TEST(Rasterizer, TextureDrawnOntoItselfReadsWhatWasJustWritten) {
    // A render texture in its own camera's view: every texel is read after
    // the pixels before it have been drawn.
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        Maker m(filter == FilterMode::Point ? 41 : 43);
        for (int round = 0; round < 100; ++round) {
            // Now and then of one colour, which is still read as it is written.
            const int tw = m.range(8, 40), th = m.range(8, 40);
            Texture fast(round % 4 == 0 ? Image(tw, th, {m.byte(), m.byte(), m.byte(), m.byte()}) : m.image(tw, th, m.range(0, 2)),
                         filter);
            // This variable hides the namespace of the same name, but a name before :: is looked
            // up only among namespaces, types and templates, so model::fillTriangle still
            // resolves.
            Texture model = fast;
            const Rgba8 tint = m.tint();
            const int w = fast.width(), h = fast.height();
            const float fw = static_cast<float>(w), fh = static_cast<float>(h);
            const bool turned = m.range(0, 1);
            // Shifted by a little less than a texel, or turned a little.
            const float dx = float(m.real(-1.0, 1.0)), lean = turned ? float(m.real(-0.3, 0.3)) : 0.0f;
            const RasterVertex a{dx, 0, 0, 1}, b{fw + dx, lean * fh, 1, 1}, c{fw + dx, fh, 1, 0}, d{dx + lean * fh, fh, 0, 0};
            for (Texture* tex : {&fast, &model}) {
                // The target is the texture's own image, so writes change what later samples read.
                // The order of pixels, and of the two triangles, therefore matters.
                const RasterTarget t{&tex->image(), nullptr, {0, 0, w, h}};
                if (tex == &fast) {
                    Rasterizer::fillTriangle(t, a, b, c, tex, tint, StencilTest::None);
                    Rasterizer::fillTriangle(t, a, c, d, tex, tint, StencilTest::None);
                } else {
                    model::fillTriangle(t, a, b, c, tex, tint, StencilTest::None);
                    model::fillTriangle(t, a, c, d, tex, tint, StencilTest::None);
                }
            }
            ASSERT_EQ(fast.image(), model.image()) << (filter == FilterMode::Point ? "nearest" : "bilinear")
                                                   << ", round " << round;
        }
    }
}

TEST(Rasterizer, MasksMatchThePerPixelModel) {
    Maker m(37);
    for (int round = 0; round < 300; ++round) {
        Canvas canvas = makeCanvas(m), expected = canvas;
        const Texture texture = makeTexture(m, FilterMode::Point);
        const Texture* tex = m.range(0, 3) ? &texture : nullptr;
        // Slightly beyond 0 to 1 at both ends, to exercise the clamp.
        const float cutoff = float(m.real(-0.1, 1.1));
        const int w = canvas.image.width(), h = canvas.image.height();
        RasterVertex v[3];
        for (RasterVertex& p : v)
            p = {m.coordinate(-0.3 * w, 1.3 * w), m.coordinate(-0.3 * h, 1.3 * h), float(m.real(-0.3, 1.3)),
                 float(m.real(-0.3, 1.3))};
        // Must be copied before the next line marks the canvas; otherwise the bands would start
        // from finished marks.
        Canvas banded = canvas;
        Rasterizer::markStencil(canvas.target(), v[0], v[1], v[2], tex, cutoff);
        model::markStencil(expected.target(), v[0], v[1], v[2], tex, cutoff);
        ASSERT_EQ(canvas.stencil, expected.stencil) << "round " << round;
        for (const RasterTarget& band : bandsOf(banded, 3)) Rasterizer::markStencil(band, v[0], v[1], v[2], tex, cutoff);
        ASSERT_EQ(banded.stencil, expected.stencil) << "round " << round << ", in bands";
        ASSERT_EQ(canvas.image, expected.image) << "masks leave the pixels alone";
    }
}

TEST(Rasterizer, ClearFillsTheClipOnly) {
    Image img(7, 5, kRed);
    std::vector<uint8_t> stencil(35);
    // The clip's far bounds are excluded: columns 2 to 5 and rows 1 to 3 are filled.
    Rasterizer::clear({&img, &stencil, {2, 1, 6, 4}}, Rgba8{1, 2, 3, 4});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            EXPECT_EQ(img.pixel(x, y), inside ? (Rgba8{1, 2, 3, 4}) : kRed) << x << ", " << y;
        }
}

TEST(Rasterizer, OpaqueTextureDrawnPixelForPixelIsCopied) {
    // Wide enough for whole runs of four pixels and a remainder.
    Maker m(5);
    Image texels = m.image(13, 3, 1);
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        SCOPED_TRACE(filter == FilterMode::Point ? "nearest" : "bilinear");
        const Texture tex(texels, filter);
        Image img(13, 3, kBlue);
        const RasterTarget t{&img, nullptr, {0, 0, 13, 3}};
        // One texel per pixel, with v = 1 at the top. Samples fall on texel centres, so bilinear
        // weights are zero and both filters must give the same picture.
        const RasterVertex a{0, 0, 0, 1}, b{13, 0, 1, 1}, c{13, 3, 1, 0}, d{0, 3, 0, 0};
        Rasterizer::fillTriangle(t, a, b, c, &tex, kWhite, StencilTest::None);
        Rasterizer::fillTriangle(t, a, c, d, &tex, kWhite, StencilTest::None);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 13; ++x) {
                const Rgba8 s = texels.pixel(x, y);
                // Clear texels leave the blue background; opaque ones replace it exactly.
                EXPECT_EQ(img.pixel(x, y), s.a == 255 ? s : kBlue) << x << ", " << y;
            }
    }
}
