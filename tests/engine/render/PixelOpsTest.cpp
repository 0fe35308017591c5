// The packed and vector pixel arithmetic against the per-channel formulas,
// over every alpha and weight and random colours.

#include "engine/render/PixelOps.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine::pixel;

namespace {

// Adding half the divisor before an integer division rounds to nearest: 127 gives 509 / 510 = 0
// and 128 gives 511 / 510 = 1. As 255 is odd, no x lies exactly halfway. Negative x is not
// handled.
int div255Ref(int x) { return (x * 2 + 255) / 510; } // round(x / 255)

uint32_t packed(const uint8_t (&b)[4]) { return load(b); }
// Reads a channel back through store(), the counterpart of load(), so the tests need not know
// where a channel sits in the packed word.
uint8_t channel(uint32_t p, int k) {
    uint8_t b[4];
    store(b, p);
    return b[k];
}

// Source-over per channel, straight alpha.
uint8_t blendRef(int s, int d, int a, bool alphaChannel) {
    // Colours are rounded once, on the whole sum: 200 over 10 at alpha 128 is (25600 + 1270) /
    // 255, rounded to 105. The alpha channel ignores s and uses a itself: 128 over 40 gives 128 +
    // 20 = 148.
    return uint8_t(alphaChannel ? a + div255Ref(d * (255 - a)) : div255Ref(s * a + d * (255 - a)));
}

} // namespace

TEST(PixelOps, Div255RoundsOverItsWholeRange) {
    // 255 * 255 is the largest product of two channels and also the largest weighted sum in a
    // blend, because the weights a and 255 - a add up to 255.
    for (int x = 0; x <= 255 * 255; ++x) ASSERT_EQ(int(div255(uint32_t(x))), div255Ref(x)) << x;
}

TEST(PixelOps, BlendsMatchThePerChannelFormula) {
    // The fixed seed gives the same colours on each run, so a failure can be repeated.
    std::mt19937 rng(1);
    for (int a = 0; a <= 255; ++a) {
        for (int round = 0; round < 40; ++round) {
            uint8_t s[4], d[4];
            for (int k = 0; k < 4; ++k) s[k] = uint8_t(rng()), d[k] = uint8_t(rng());
            // The first round for each alpha pits full against empty in both directions, which
            // random bytes would seldom do.
            if (round == 0) s[0] = d[1] = 255, s[1] = d[0] = 0;
            const uint32_t one = blend(packed(d), packed(s), uint32_t(a));
            const ConstantBlend constant(packed(s), uint32_t(a));
            const uint32_t fixedSource = constant.over(packed(d));
            // The second pixel has the source colour as its destination, so its expected result
            // differs from its neighbours' and a mix-up between pixels shows.
            const Pixels4 fixedFour = constant.over4(Pixels4{packed(d), packed(s), packed(d), packed(d)});
            const Pixels4 four = blend4(Pixels4{packed(d), packed(d), packed(d), packed(d)},
                                        unpack(Pixels4{packed(s), packed(s), packed(s), packed(s)}),
                                        perPixel(Pixels4{uint32_t(a), uint32_t(a), uint32_t(a), uint32_t(a)}));
            for (int k = 0; k < 4; ++k) {
                const uint8_t want = blendRef(s[k], d[k], a, k == 3);
                ASSERT_EQ(channel(one, k), want) << "alpha " << a << " channel " << k;
                ASSERT_EQ(channel(fixedSource, k), want) << "alpha " << a << " channel " << k;
                ASSERT_EQ(channel(fixedFour[0], k), want) << "alpha " << a << " channel " << k;
                ASSERT_EQ(channel(fixedFour[1], k), blendRef(s[k], s[k], a, k == 3)) << "alpha " << a << " channel " << k;
                for (int p = 0; p < 4; ++p) ASSERT_EQ(channel(four[p], k), want) << "alpha " << a << " pixel " << p;
            }
        }
    }
}

TEST(PixelOps, FourPixelBlendKeepsEachPixelsOwnAlpha) {
    const uint8_t s[4] = {200, 100, 50, 7}, d[4] = {10, 20, 30, 40};
    // Four different alphas in one call would expose a weight applied to the wrong pixel. The
    // source's own alpha, 7, must have no effect, since the weight is passed separately.
    const Pixels4 out = blend4(Pixels4{packed(d), packed(d), packed(d), packed(d)},
                               unpack(Pixels4{packed(s), packed(s), packed(s), packed(s)}), perPixel(Pixels4{0, 255, 128, 1}));
    EXPECT_EQ(out[0], packed(d)) << "alpha 0 keeps the pixel";
    const uint8_t opaque[4] = {200, 100, 50, 255};
    EXPECT_EQ(out[1], packed(opaque)) << "alpha 255 replaces it";
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(channel(out[2], k), blendRef(s[k], d[k], 128, k == 3));
        EXPECT_EQ(channel(out[3], k), blendRef(s[k], d[k], 1, k == 3));
    }
}

TEST(PixelOps, ModulateAndScaleMatchDiv255) {
    std::mt19937 rng(2);
    for (int round = 0; round < 2000; ++round) {
        uint8_t p[4], t[4];
        for (int k = 0; k < 4; ++k) p[k] = uint8_t(rng()), t[k] = uint8_t(rng());
        // The first two rounds force 0 * 0 and 255 * 255, the ends of the range, in one colour
        // channel and in alpha.
        if (round < 2) p[0] = t[0] = p[3] = t[3] = uint8_t(round * 255);
        const uint32_t one = modulate(packed(p), packed(t));
        // The zero pixels between the filled ones must stay zero, so a carry from one pixel into
        // the next is noticed. The even and odd halves are scaled apart and joined again by
        // pack().
        const Quad q = unpack(Pixels4{packed(p), 0, packed(p), 0});
        const Quad tq = unpack(Pixels4{packed(t), packed(t), packed(t), packed(t)});
        const Pixels4 four = pack({scale255(q.even, tq.even), scale255(q.odd, tq.odd)});
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(channel(one, k), div255Ref(p[k] * t[k])) << "channel " << k;
            ASSERT_EQ(channel(four[0], k), div255Ref(p[k] * t[k])) << "channel " << k;
            ASSERT_EQ(channel(four[2], k), div255Ref(p[k] * t[k])) << "channel " << k;
        }
        EXPECT_EQ(four[1], 0u);
    }
}

TEST(PixelOps, UnpackPackAndAlphaTestsRoundTrip) {
    const uint8_t a[4] = {1, 2, 3, 255}, b[4] = {4, 5, 6, 0}, c[4] = {7, 8, 9, 128};
    const Pixels4 p{packed(a), packed(b), packed(c), packed(a)};
    const Pixels4 back = pack(unpack(p));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(back[k], p[k]);
    const Lanes8 alphas = alphaLanes(unpack(p).odd);
    // Each pixel's alpha appears twice, once for each of its two lanes in a half, so that one
    // vector can weight both the even and the odd channels.
    const uint16_t want[8] = {255, 255, 0, 0, 128, 128, 255, 255};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(alphas[k], want[k]) << k;
    EXPECT_TRUE(allOpaque(Pixels4{packed(a), packed(a), packed(a), packed(a)}));
    EXPECT_FALSE(allOpaque(p));
    EXPECT_TRUE(allTransparent(Pixels4{packed(b), packed(b), packed(b), packed(b)}));
    // One pixel at alpha 128 among clear ones is enough to make the answer false.
    EXPECT_FALSE(allTransparent(Pixels4{packed(b), packed(b), packed(c), packed(b)}));
}

TEST(PixelOps, BilinearMatchesRowsThenColumns) {
    // Every pair of weights, with random texels and the extreme ones.
    std::mt19937 rng(3);
    for (uint32_t wx = 0; wx < 256; ++wx)
        for (uint32_t wy = 0; wy < 256; wy += 3) {
            uint8_t t[4][4][4]; // pixel, texel (00, 10, 01, 11), channel
            // About a third of the channels are forced to 0 or 255, the values that strain the
            // sums most.
            for (auto& pixelTexels : t)
                for (auto& texel : pixelTexels)
                    for (auto& ch : texel) ch = uint8_t(rng() % 3 == 0 ? (rng() % 2) * 255 : rng());
            auto texel = [&](int pixel, int which) { return packed(t[pixel][which]); };
            // Pixels 0 and 1 share a vertical weight, as do 2 and 3.
            const uint32_t wy2 = 255 - wy;
            // Blends the upper texels with the lower ones for two pixels at once, leaving a left
            // and a right column for each pixel; bilinear4() then blends those across with wxs.
            const Quad first = columns(Pixels4{texel(0, 0), texel(0, 1), texel(1, 0), texel(1, 1)},
                                       Pixels4{texel(0, 2), texel(0, 3), texel(1, 2), texel(1, 3)},
                                       perPixel(Pixels4{wy, wy, wy, wy}));
            const Quad second = columns(Pixels4{texel(2, 0), texel(2, 1), texel(3, 0), texel(3, 1)},
                                        Pixels4{texel(2, 2), texel(2, 3), texel(3, 2), texel(3, 3)},
                                        perPixel(Pixels4{wy2, wy2, wy2, wy2}));
            // Each pixel gets its own horizontal weight, and the last one is fixed at 0, where
            // only the left texels count.
            const uint32_t wxs[4] = {wx, 255 - wx, wx / 2, 0};
            const Pixels4 out = bilinear4(first, second, perPixel(Pixels4{wxs[0], wxs[1], wxs[2], wxs[3]}));
            for (int p = 0; p < 4; ++p)
                for (int k = 0; k < 4; ++k) {
                    const int x = int(wxs[p]), y = int(p < 2 ? wy : wy2);
                    // Weights are out of 256 but end at 255, so the second texel never takes over
                    // completely.
                    const int top = t[p][0][k] * (256 - x) + t[p][1][k] * x;
                    const int bottom = t[p][2][k] * (256 - x) + t[p][3][k] * x;
                    // The only rounding is here: 32768 is half of 65536. With texels 0 and 255, x
                    // = 128 and y = 0, top is 32640 and the result (32640 * 256 + 32768) >> 16 =
                    // 128. Since nothing is rounded earlier, blending rows first here must agree
                    // with the columns-first code under test.
                    ASSERT_EQ(channel(out[p], k), (top * (256 - y) + bottom * y + 32768) >> 16)
                        << "wx " << x << " wy " << y << " pixel " << p << " channel " << k;
                }
        }
}
