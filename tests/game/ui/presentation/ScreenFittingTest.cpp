// Fitting the camera, canvases and a hit area to the screen.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/presentation/BoxColliderSizeRectangle.h"
#include "game/ui/presentation/FixIpadCanvas.h"
#include "game/ui/presentation/FixIphoneXCamera.h"
#include "game/ui/presentation/RendererExtensions.h"

#include <gtest/gtest.h>

namespace {

using game::FixIphoneXCamera;

TEST(CameraAspectBand, OutsideTheBandTheViewGetsBars) {
    struct Case {
        float w, h;
        engine::Rect viewport;
    };
    // The limits show in the numbers. 1280x1024 has an aspect of 1.25, below the 1.333 of
    // 1024x768, so the view keeps 0.9398 of the height and the other 0.0602 is split into two bars
    // of 0.0301. 2500x1000 has an aspect of 2.5, just past the 2.4 that still fills the screen: it
    // keeps 0.9662 of the width, an aspect of about 2.4155, and starts at 0.0169. The expected
    // values are rounded to four decimals, hence the tolerance of 1e-4.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1, 1}},      {2000, 1000, {0, 0, 1, 1}}, {1024, 768, {0, 0, 1, 1}},
        {1280, 1024, {0, 0.0301f, 1, 0.9398f}}, {2400, 1000, {0, 0, 1, 1}}, {2500, 1000, {0.0169f, 0, 0.9662f, 1}},
    };
    for (const Case& c : cases) {
        const engine::Rect r = FixIphoneXCamera::ViewportFor(c.w, c.h);
        EXPECT_NEAR(r.x, c.viewport.x, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.viewport.y, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.viewport.width, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.viewport.height, 1e-4) << c.w << "x" << c.h;
    }
}

class FittingTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    void TearDown() override {
        // The screen size is static state that outlives the fixture, so a size set by one test
        // would leak into the next one run in the same process.
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        LevelFixture::TearDown();
    }
};

TEST_F(FittingTest, OnlyTheFirstCameraRefitsAfterASizeChange) {
    auto* first = add<engine::Camera>("First");
    first->gameObject()->addComponent<FixIphoneXCamera>();
    auto* second = add<engine::Camera>("Second");
    second->gameObject()->addComponent<FixIphoneXCamera>();
    // This frame lets both cameras meet the starting size. Without it the new size below would be
    // the first one they see, which is the case of the next test.
    frames(1);
    engine::Screen::setSize(1280, 1024);
    frames(1);
    EXPECT_NEAR(first->rect.height, 0.9398f, 1e-4);
    EXPECT_FLOAT_EQ(second->rect.height, 1) << "the size was already seen this frame";
}

// The size changes once, before either camera exists, and the first camera's frame uses that
// change up. The later camera gets no size change of its own, so its bars must come from being
// fitted when it appears.
TEST_F(FittingTest, ACameraOfALaterSceneIsFittedToTheSizeAlreadySeen) {
    engine::Screen::setSize(1280, 1024);
    auto* first = add<engine::Camera>("First");
    first->gameObject()->addComponent<FixIphoneXCamera>();
    frames(1);
    auto* later = add<engine::Camera>("Later");
    later->gameObject()->addComponent<FixIphoneXCamera>();
    frames(1);
    EXPECT_NEAR(later->rect.y, 0.0301f, 1e-4);
    EXPECT_NEAR(later->rect.height, 0.9398f, 1e-4);
}

TEST_F(FittingTest, CanvasesMatchHeightOnWideScreensAndBalanceOnNarrowOnes) {
    struct Case {
        int w, h;
        engine::CanvasScaleMode mode;
        float match;
    };
    using M = engine::CanvasScaleMode;
    const Case cases[] = {{1920, 1080, M::ConstantPixelSize, 1}, {1024, 768, M::ScaleWithScreenSize, 0.345f},
                          {1024, 768, M::ConstantPixelSize, 0.5f}};
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        // Each case builds a new canvas after the size is set. Canvases of earlier cases stay in
        // the world, but only the newest scaler is checked.
        engine::GameObject* go = world().createObject("Canvas");
        go->addComponent<engine::Canvas>();
        auto* scaler = go->addComponent<engine::CanvasScaler>();
        // The mode must be set before the frame runs, because at 1024x768 it decides between a
        // match of 0.345 and 0.5.
        scaler->uiScaleMode = c.mode;
        go->addComponent<game::FixIpadCanvas>();
        frames(1);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    }
}

// The offset is the rectangle's centre seen from its pivot: size * (0.5 - pivot). For 200x80,
// pivot (0, 0) gives (100, 40) and pivot (1, 0.5) gives (-100, 0).
TEST_F(FittingTest, TheColliderCoversItsRectangleWhateverThePivot) {
    engine::GameObject* go = world().createObject("Hit");
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->sizeDelta = {200, 80};
    rect->pivot = {0, 0};
    auto* box = go->addComponent<engine::BoxCollider2D>();
    go->addComponent<game::BoxColliderSizeRectangle>();
    frames(1);
    EXPECT_EQ(box->size(), (engine::Vec2{200, 80}));
    EXPECT_EQ(box->offset(), (engine::Vec2{100, 40}));
    rect->pivot = {1, 0.5f};
    // No frame runs between the new pivot and the check, so this call through the static instance
    // must update the collider at once.
    game::BoxColliderSizeRectangle::instance->RefreshPosition();
    EXPECT_EQ(box->offset(), (engine::Vec2{-100, 0}));
}

TEST_F(FittingTest, ARectangleIsFullyVisibleOnlyWithAllFourCornersInside) {
    engine::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    auto rect = [&](const char* name, engine::Vec2 at, engine::Vec2 size) {
        auto* r = world().createObject(name, canvas)->addComponent<engine::RectTransform>();
        // With both anchors on the same corner, sizeDelta is the whole size and the position does
        // not depend on how large the canvas is.
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return r;
    };
    // With centred pivots the view spans 100 to 300 on both axes. "In" spans 175 to 225. "Edge"
    // spans 265 to 315 in x, so its two right corners lie outside, and "Out" has no corner inside.
    auto* view = rect("View", {200, 200}, {200, 200});
    EXPECT_TRUE(game::RendererExtensions::IsFullyVisibleFrom(*rect("In", {200, 200}, {50, 50}), *view));
    EXPECT_FALSE(game::RendererExtensions::IsFullyVisibleFrom(*rect("Edge", {290, 200}, {50, 50}), *view));
    EXPECT_FALSE(game::RendererExtensions::IsFullyVisibleFrom(*rect("Out", {600, 600}, {10, 10}), *view));
}

} // namespace
