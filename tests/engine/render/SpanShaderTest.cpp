// SpanShader's loops against a scalar model of a run: each pixel sampled at
// (u + k * du, v + k * dv), nearest or bilinear, clamped at the edges,
// tinted per channel and blended source-over. Runs long enough for several
// column buffers, steps on both sides of the column loop's limit, starts
// far outside the texture, every kind of tint and texture alpha; bytes must
// match.

#include "engine/render/SpanShader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace engine;

namespace {

namespace model {

int div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

void blend(uint8_t* d, const int s[4]) {
    const int a = s[3];
    if (a >= 255) {
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(s[k]);
        d[3] = 255;
        return;
    }
    if (a <= 0) return;
    for (int k = 0; k < 3; ++k) d[k] = uint8_t(div255(s[k] * a + d[k] * (255 - a)));
    d[3] = uint8_t(a + div255(d[3] * (255 - a)));
}

const uint8_t* texel(const Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return img.data() + (size_t(y) * img.width() + x) * 4;
}

void sample(const Image& img, bool bilinear, int64_t u, int64_t v, int out[4]) {
    const int ix = int(u >> 16), iy = int(v >> 16);
    if (!bilinear) {
        for (int k = 0; k < 4; ++k) out[k] = texel(img, ix, iy)[k];
        return;
    }
    const int wx = int((u >> 8) & 255), wy = int((v >> 8) & 255);
    const uint8_t *t00 = texel(img, ix, iy), *t10 = texel(img, ix + 1, iy);
    const uint8_t *t01 = texel(img, ix, iy + 1), *t11 = texel(img, ix + 1, iy + 1);
    for (int k = 0; k < 4; ++k) {
        const int top = t00[k] * (256 - wx) + t10[k] * wx, bottom = t01[k] * (256 - wx) + t11[k] * wx;
        out[k] = (top * (256 - wy) + bottom * wy + 32768) >> 16;
    }
}

// Pixel after pixel, each read after the writes before it.
void shade(const SpanDraw& draw, uint8_t* row, int count, int64_t u, int64_t v) {
    const int tint[4] = {draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a};
    for (int i = 0; i < count; ++i, u += draw.du, v += draw.dv) {
        int s[4];
        if (!draw.texture || draw.texture->empty()) {
            std::copy_n(tint, 4, s);
        } else {
            sample(*draw.texture, draw.bilinear, u, v, s);
            for (int k = 0; k < 4; ++k) s[k] = div255(s[k] * tint[k]);
        }
        blend(row + size_t(i) * 4, s);
    }
}

} // namespace model

struct Maker {
    std::mt19937 rng;
    explicit Maker(unsigned seed) : rng(seed) {}
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    uint8_t byte() { return uint8_t(range(0, 255)); }
    // alphaKind 0: opaque, 1: opaque or clear, 2: anything.
    Image image(int w, int h, int alphaKind) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t a = 255;
                if (alphaKind == 1 && range(0, 3) == 0) a = 0;
                if (alphaKind == 2) a = range(0, 2) ? byte() : uint8_t(range(0, 1) * 255);
                img.setPixel(x, y, {byte(), byte(), byte(), a});
            }
        return img;
    }
    Rgba8 tint() {
        switch (range(0, 3)) {
        case 0: return {255, 255, 255, 255};
        case 1: return {255, 255, 255, byte()};
        case 2: return {byte(), byte(), byte(), 255};
        default: return {byte(), byte(), byte(), byte()};
        }
    }
    // Texel steps in 16.16: small, around one texel, around the two texels
    // up to which upright bilinear runs go by columns, and exactly there.
    int64_t step() {
        const int64_t two = int64_t{2} << 16;
        int64_t d = 0;
        switch (range(0, 4)) {
        case 0: d = range(0, 1 << 14); break;
        case 1: d = range((1 << 16) - 4000, (1 << 16) + 4000); break;
        case 2: d = range(1 << 16, int(two)); break;
        case 3: d = two + range(-1, 1); break;
        default: d = range(int(two), 5 << 16); break;
        }
        return range(0, 2) == 0 ? -d : d;
    }
};

} // namespace

TEST(SpanShader, RunsMatchTheScalarModel) {
    Maker m(7);
    for (int round = 0; round < 3000; ++round) {
        const bool textured = m.range(0, 5) != 0;
        const int tw = m.range(1, 70), th = m.range(1, 20);
        const Image texture = m.image(tw, th, m.range(0, 2));
        SpanDraw draw;
        draw.texture = textured ? &texture : nullptr;
        draw.bilinear = m.range(0, 1) == 1;
        draw.tint = m.tint();
        draw.du = m.step();
        draw.dv = m.range(0, 2) == 0 ? m.step() : 0;
        // Now and then past the edges by far, mostly within a few texels.
        const int reach = m.range(0, 4) == 0 ? 300 : 3;
        const int64_t u = (int64_t(m.range(-reach, tw + reach)) << 16) + m.range(0, 65535);
        const int64_t v = (int64_t(m.range(-reach, th + reach)) << 16) + m.range(0, 65535);
        const int count = m.range(0, 3) == 0 ? m.range(256, 700) : m.range(0, 40);
        Image fast = m.image(count + 8, 1, 2);
        Image model = fast;
        draw.target = &fast;
        const SpanShader shader(draw);
        shader.prefetch(count, u, v); // fetching alone changes nothing
        shader.shade(fast.data() + 4, count, u, v);
        model::shade(draw, model.data() + 4, count, u, v);
        ASSERT_EQ(fast, model) << "round " << round << (textured ? (draw.bilinear ? " bilinear" : " nearest") : " solid")
                               << " texture " << tw << "x" << th << " count " << count << " du " << draw.du << " dv "
                               << draw.dv << " u " << u << " v " << v;
    }
}

TEST(SpanShader, TextureShadedOntoItselfReadsWhatWasJustWritten) {
    // The run lies on the texture's own first row and reads it, shifted by
    // less than a texel: each pixel's texels include the one just written.
    Maker m(9);
    for (int round = 0; round < 300; ++round) {
        const int tw = m.range(8, 600);
        Image fast = m.image(tw, 2, m.range(0, 2));
        Image model = fast;
        SpanDraw draw;
        draw.bilinear = m.range(0, 1) == 1;
        draw.tint = m.tint();
        draw.du = (1 << 16) + m.range(-2000, 2000);
        const int64_t u = m.range(-65535, 0);
        const int count = m.range(1, tw);
        draw.texture = draw.target = &fast;
        SpanShader(draw).shade(fast.data(), count, u, 0);
        draw.texture = draw.target = &model;
        model::shade(draw, model.data(), count, u, 0);
        ASSERT_EQ(fast, model) << "round " << round << (draw.bilinear ? " bilinear" : " nearest");
    }
}
