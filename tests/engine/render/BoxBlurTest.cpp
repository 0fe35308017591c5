// The box blur against a plain per-texel reference (exact bytes), in part
// and in bands; the blurred copy of a render texture kept by the renderer.
#include "RenderTestUtil.h"

#include "engine/render/BandPool.h"
#include "engine/render/BlurredCopy.h"
#include "engine/render/BoxBlur.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

using engine::BlurSpec;
using engine::BoxBlur;
using engine::Image;
using engine::Rgba8;

// Each pass: every texel the rounded mean of the 2r + 1 around it, indices
// beyond the edges taken as the edge; rows first, then columns.
Image reference(const Image& source, const BlurSpec& spec) {
    Image a = source;
    const int W = a.width(), H = a.height();
    auto pass = [&](bool rows, int r) {
        Image b(W, H);
        const uint32_t d = static_cast<uint32_t>(2 * r + 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint32_t sum[4] = {0, 0, 0, 0};
                for (int i = -r; i <= r; ++i) {
                    const Rgba8 p = rows ? a.pixel(std::clamp(x + i, 0, W - 1), y) : a.pixel(x, std::clamp(y + i, 0, H - 1));
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
                auto mean = [&](uint32_t s) { return static_cast<uint8_t>((s + d / 2) / d); };
                b.setPixel(x, y, {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
            }
        a = b;
    };
    for (int p = 0; p < spec.passes; ++p) pass(true, spec.radiusX);
    for (int p = 0; p < spec.passes; ++p) pass(false, spec.radiusY);
    return a;
}

Image noise(int w, int h, unsigned seed) {
    Image image(w, h);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, {static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random)),
                                  static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random))});
    return image;
}

TEST(BoxBlurTest, ASmallCaseHasTheBytesOfTheMeans) {
    // One row: 0 0 90 0 0, radius 1: means of (0 0 0) (0 0 90) (0 90 0) ...
    Image row(5, 1, {0, 0, 0, 255});
    row.setPixel(2, 0, {90, 30, 3, 255});
    Image out;
    BoxBlur::blur(row, out, {1, 0, 1});
    const Rgba8 expected[] = {{0, 0, 0, 255}, {30, 10, 1, 255}, {30, 10, 1, 255}, {30, 10, 1, 255}, {0, 0, 0, 255}};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(out.pixel(x, 0), expected[x]) << "x " << x;
    // The edge texel repeats beyond the edge: 200 at the left edge weighs twice in the first mean.
    Image edge(3, 1, {0, 0, 0, 0});
    edge.setPixel(0, 0, {200, 0, 0, 0});
    BoxBlur::blur(edge, out, {1, 0, 1});
    EXPECT_EQ(out.pixel(0, 0).r, 133) << "(200 + 200 + 0) / 3, rounded";
    EXPECT_EQ(out.pixel(1, 0).r, 67);
    EXPECT_EQ(out.pixel(2, 0).r, 0);
}

TEST(BoxBlurTest, EveryShapeAndRadiusMatchesTheReference) {
    struct Case {
        int w, h;
        BlurSpec spec;
    } cases[] = {
        {1, 1, {3, 3, 3}},     {7, 5, {0, 0, 3}},   {7, 5, {1, 2, 1}},     {13, 9, {2, 3, 3}},
        {33, 17, {4, 1, 2}},   {5, 3, {1000, 900, 3}}, {64, 48, {6, 6, 3}}, {17, 40, {8, 2, 2}},
        {9, 9, {4, 4, 0}},     {2, 31, {0, 7, 3}},
    };
    engine::BandPool pool(3);
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r " << c.spec.radiusX << "," << c.spec.radiusY
                                        << " passes " << c.spec.passes);
        const Image source = noise(c.w, c.h, seed++);
        const Image expected = reference(source, c.spec);
        Image alone, banded;
        BoxBlur::blur(source, alone, c.spec);
        BoxBlur::blur(source, banded, c.spec, &pool);
        EXPECT_TRUE(alone == expected);
        EXPECT_TRUE(banded == expected) << "the bands give the bytes of one thread";
    }
}

TEST(BoxBlurTest, AnAreaIsBlurredAsInTheWholeAndTheRestIsLeft) {
    const Image source = noise(80, 60, 7);
    const BlurSpec spec{5, 4, 3};
    const Image whole = reference(source, spec);
    const engine::PixelRect areas[] = {{30, 20, 41, 33}, {0, 0, 9, 60}, {70, 50, 80, 60}, {-5, -5, 200, 3}};
    for (const engine::PixelRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.x0 << "," << area.y0 << " " << area.x1 << "," << area.y1);
        Image out(80, 60, {1, 2, 3, 4});
        BoxBlur::blur(source, out, spec, area);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool inside = x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1;
                const Rgba8 want = inside ? whole.pixel(x, y) : Rgba8{1, 2, 3, 4};
                ASSERT_EQ(out.pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST(BoxBlurTest, AFlatPictureStaysFlatAndOpaqueStaysOpaque) {
    const Image flat(50, 30, {40, 80, 120, 255});
    Image out;
    BoxBlur::blur(flat, out, {20, 20, 3});
    EXPECT_TRUE(out == flat);
    Image half = noise(50, 30, 3);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) {
            Rgba8 p = half.pixel(x, y);
            p.a = 255;
            half.setPixel(x, y, p);
        }
    BoxBlur::blur(half, out, {9, 9, 3});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(out.pixel(x, y).a, 255);
}

TEST(RenderQualityTest, TheLevelPicksPassesAndFilterAndTheFactorScales) {
    struct Case {
        engine::RenderQuality set;
        int level, passes;
        engine::FilterMode filter;
        int scaled1024;
    } cases[] = {
        {{0, 0.5f}, 0, 1, engine::FilterMode::Point, 512},
        {{1, 0.9f}, 1, 2, engine::FilterMode::Bilinear, 921},
        {{2, 1.0f}, 2, 3, engine::FilterMode::Bilinear, 1024},
        {{7, 3.0f}, 2, 3, engine::FilterMode::Bilinear, 1024},
        {{-1, -2.0f}, 0, 1, engine::FilterMode::Point, 1024},
    };
    for (const Case& c : cases) {
        engine::RenderQuality::set(c.set);
        const engine::RenderQuality& q = engine::RenderQuality::current();
        EXPECT_EQ(q.level, c.level);
        EXPECT_EQ(q.blurPasses(), c.passes);
        EXPECT_EQ(q.blurFilter(), c.filter);
        EXPECT_EQ(q.scaled(1024), c.scaled1024);
    }
    engine::RenderQuality::reset();
    EXPECT_EQ(engine::RenderQuality::current(), engine::RenderQuality{});
}

// A camera draws a room into a render texture; its blurred copy follows.
class BlurredCopyTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        texture = engine::RenderTexture::make(64, 48);
        camera = addCamera("BlurCamera", {0.2f, 0.3f, 0.4f, 1});
        camera->orthographicSize = 2.4f;
        camera->targetTexture = texture;
        sprite = addSprite("Block", rendertest::kRed);
        copy = engine::BlurredCopy::make(texture);
        copy->setRadii(3, 3);
    }
    void TearDown() override {
        engine::RenderQuality::reset();
        RenderFixture::TearDown();
    }
    void renderOnce() { renderer.renderFrame(world()); }

    std::shared_ptr<engine::RenderTexture> texture;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::shared_ptr<engine::BlurredCopy> copy;
};

TEST_F(BlurredCopyTest, TheCopyIsMadeWhenItsSourceChangesAndOnlyAroundTheChange) {
    renderOnce();
    EXPECT_EQ(renderer.stats().blurs, 1);
    EXPECT_TRUE(copy->texture()->image() == reference(texture->readPixels(), {3, 3, 3}));

    renderOnce();
    EXPECT_EQ(renderer.stats().texturesKept, 1);
    EXPECT_EQ(renderer.stats().blurs, 0) << "an unchanged room is not blurred again";

    sprite->transform().setPosition({1.5f, 0.5f, 0});
    renderOnce();
    EXPECT_EQ(renderer.stats().texturesPartlyDrawn, 1);
    EXPECT_EQ(renderer.stats().blurs, 1);
    EXPECT_TRUE(copy->texture()->image() == reference(texture->readPixels(), {3, 3, 3}))
        << "blurred again in part, the bytes of a whole blur";

    engine::RenderQuality::set({0, 1});
    renderOnce();
    EXPECT_EQ(renderer.stats().blurs, 1) << "a lower quality blurs in fewer passes";
    EXPECT_TRUE(copy->texture()->image() == reference(texture->readPixels(), {3, 3, 1}));
    EXPECT_EQ(copy->texture()->filter(), engine::FilterMode::Point);

    const std::weak_ptr<engine::BlurredCopy> gone = copy;
    copy.reset();
    renderOnce();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(renderer.stats().blurs, 0);
}

} // namespace
