// The renderer's count of the pixels a frame writes: clears, fills, bands
// and skipped items, counted the same on any number of threads.
#include "RenderTestUtil.h"

#include "engine/render/PixelCounter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteMask.h"

#include <vector>

using namespace rendertest;

namespace {

struct PixelCountTest : RenderFixture {
    // Renders one whole frame with the given settings and returns that frame's count. Both
    // settings must be made before renderFrame(), and the statistics read after it.
    int64_t written(unsigned threads, bool skipsCovered) {
        renderer.setDrawThreads(threads);
        renderer.setSkipsCovered(skipsCovered);
        renderer.renderFrame(world());
        return renderer.stats().pixelsWritten;
    }
};

TEST_F(PixelCountTest, AFrameCountsItsClearsAndFillsOnAnyNumberOfThreads) {
    addCamera();
    addSprite("sprite", kRed, {1, 1, 0}, 30, 30); // 30 x 30 pixels
    // The first frame also blackens the new framebuffer.
    EXPECT_EQ(written(1, true), 100 * 100 + 100 * 100 + 30 * 30);
    // Later frames need no blackening, as the camera's clear covers the whole target: 10000 + 900
    // = 10900. Nothing is fully hidden in this scene, so skipping covered items must not change
    // the count.
    for (unsigned threads : {1u, 2u, 4u}) {
        EXPECT_EQ(written(threads, true), 100 * 100 + 30 * 30) << threads << " threads";
        EXPECT_EQ(written(threads, false), 100 * 100 + 30 * 30) << threads << " threads";
    }
}

TEST_F(PixelCountTest, HiddenItemsAndTheHiddenClearAreNotCounted) {
    addCamera();
    addSprite("back", kRed, {1, 1, 0}, 30, 30);
    SpriteRenderer* front = addSprite("front", kBlue);
    front->gameObject()->transform().setLocalScale({5, 5, 1}); // the whole view
    front->sortingOrder = 1;
    // An uncounted first frame takes up the blackening of the new framebuffer, so the counts below
    // hold only the clear and the sprites.
    renderer.renderFrame(world());
    EXPECT_EQ(written(4, true), 100 * 100);
    // With skipping off, the clear, the hidden sprite and the front one add up to 20900; with it
    // on, only the front one's 10000 remain.
    EXPECT_EQ(written(4, false), 100 * 100 + 30 * 30 + 100 * 100);
}

TEST_F(PixelCountTest, AViewportThatLeavesBlackCountsTheBlackening) {
    Camera* cam = addCamera();
    // The camera clears just its own 50 x 100 pixels, which come on top of the 10000 blackened
    // ones: 15000 in all.
    cam->rect = {0, 0, 0.5f, 1}; // the left half
    EXPECT_EQ(written(1, true), 100 * 100 + 50 * 100);
}

TEST(PixelCounter, TheRasterizerCountsThePixelsItWritesThroughTheStencil) {
    Image image(10, 10, Rgba8{0, 0, 0, 255});
    std::vector<uint8_t> stencil(100, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) stencil[static_cast<size_t>(y * 10 + x)] = (x + y) % 3 == 0;
    // The target points at the image and the stencil, so later changes to them show through it.
    // The rectangle's right and bottom ends are excluded: x runs from 2 to 8 and y from 1 to 6.
    const RasterTarget target{&image, &stencil, {2, 1, 9, 7}};
    const RasterVertex a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
    struct Case {
        const char* name;
        StencilTest test;
    } cases[] = {{"no test", StencilTest::None}, {"inside", StencilTest::Inside}, {"outside", StencilTest::Outside}};
    for (const Case& k : cases) {
        image.reset(10, 10, Rgba8{0, 0, 0, 255});
        const int64_t counted = PixelCounter::during([&] {
            // The two triangles form the full 10 x 10 square and share the diagonal from a to c. A
            // diagonal pixel written by both would be counted twice but found red once, and the
            // comparison below would fail.
            Rasterizer::fillTriangle(target, a, b, c, nullptr, kRed, k.test);
            Rasterizer::fillTriangle(target, a, c, d, nullptr, kRed, k.test);
        });
        int64_t changed = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) changed += image.pixel(x, y) == kRed;
        EXPECT_EQ(counted, changed) << k.name;
    }
    // A clear keeps to the rectangle, 42 pixels of 100, but is not held back by the stencil.
    EXPECT_EQ(PixelCounter::during([&] { Rasterizer::clear(target, kBlue); }), 7 * 6);
}

} // namespace
