// The blurred room behind dialogs and the two-scene transition timing.
#include "support/LevelTestUtil.h"

#include "engine/render/BlurredCopy.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "game/ui/BlurRenderer.h"
#include "game/ui/UIManager.h"
#include "game/ui/OrtoFollowCamera.h"
#include "game/ui/PixelPerfectBlur.h"

namespace {

TEST(BlurSizesTest, TheTextureKeepsTheScreensShapeAndTheBlurItsPixels) {
    EXPECT_EQ(game::BlurRenderer::textureSize(1024, 1920, 1080), (engine::Vec2{1024, 576}));
    EXPECT_EQ(game::BlurRenderer::textureSize(1000, 2340, 1080), (engine::Vec2{1000, 461})) << "truncated";
    // The second argument is width over height. The shorter side keeps the full amount and the
    // longer side gets less, so both cover the same number of pixels: in portrait y is 0.01 x 0.5,
    // in landscape x is 0.01 / 2.
    const auto portrait = game::PixelPerfectBlur::amounts(0.01f, 0.5f);
    EXPECT_FLOAT_EQ(portrait.y, 0.005f);
    EXPECT_FLOAT_EQ(portrait.x, 0.01f);
    const auto landscape = game::PixelPerfectBlur::amounts(0.01f, 2.0f);
    EXPECT_FLOAT_EQ(landscape.y, 0.01f);
    EXPECT_FLOAT_EQ(landscape.x, 0.005f);
    // Nine taps a step apart reach four steps each way, the same texels both ways.
    EXPECT_EQ(game::BlurRenderer::radii(0.008f / (16.0f / 9), 0.008f, 1024, 576), (std::pair{18, 18}));
    // A negative amount gives a radius of 0, not a negative one.
    EXPECT_EQ(game::BlurRenderer::radii(-1, 0, 1024, 576), (std::pair{0, 0}));
}

class BlurRendererTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        engine::Screen::setSize(1920, 1080);
        auto* go = world().createObject("Blur");
        // The object stays inactive while its fields are filled in, so the component first becomes
        // active with its camera, target, dialog list and reset colour in place.
        go->setActive(false);
        ui = world().createObject("UIManager")->addComponent<game::UIManager>();
        blur = go->addComponent<game::BlurRenderer>();
        camera = world().createObject("BlurCamera")->addComponent<engine::Camera>();
        target = world().createObject("Backdrop")->addComponent<engine::RawImage>();
        blur->blurCamera = camera;
        blur->blurTarget = target;
        blur->blurredDialogs = {game::DialogIDs::HelpDialog, game::DialogIDs::LevelDone};
        blur->resetColor = {0.5f, 0.5f, 0.5f, 1};
        go->setActive(true);
    }
    // The screen size and the render quality are global, so they are put back here; otherwise a
    // later test would inherit 1920 x 1080 or a reduced quality.
    void TearDown() override {
        engine::Screen::reset();
        engine::RenderQuality::reset();
        LevelFixture::TearDown();
    }
    game::UIManager* ui = nullptr;
    game::BlurRenderer* blur = nullptr;
    engine::Camera* camera = nullptr;
    engine::RawImage* target = nullptr;
};

TEST_F(BlurRendererTest, EachLevelGetsANewTextureAndTheTintComesBack) {
    blur->blurMaterial->setColor("_TintColor", {1, 0.9f, 0.8f, 0.7f});
    blur->GetTextureForBlue();
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width(), 1024);
    EXPECT_EQ(camera->targetTexture->height(), 576);
    EXPECT_EQ(blur->blurMaterial->getTexture("_RenTex"), camera->targetTexture->texture());
    ASSERT_TRUE(blur->blurredCopy());
    EXPECT_EQ(blur->blurredCopy()->source(), camera->targetTexture);
    EXPECT_EQ(target->picture, blur->blurredCopy()->texture()) << "the backdrop shows the blurred copy";

    // The new shape is 2:1, so the width stays 1024 and the height becomes 1024 x 1000 / 2000 =
    // 512.
    engine::Screen::setSize(2000, 1000);
    const auto first = camera->targetTexture;
    blur->GetTextureForBlue();
    EXPECT_NE(camera->targetTexture, first);
    EXPECT_EQ(camera->targetTexture->height(), 512) << "sizes follow the screen between levels";

    blur->HideBlurImmediately();
    // Hiding clears only the alpha. The red, green and blue set at the top of the test survive, so
    // the tint can fade in again with the same colour.
    EXPECT_EQ(blur->blurMaterial->getColor("_TintColor"), (engine::Color{1, 0.9f, 0.8f, 0}));
    EXPECT_FALSE(camera->gameObject()->activeSelf());

    blur->disableBlur = true;
    const auto kept = camera->targetTexture;
    blur->GetTextureForBlue();
    EXPECT_EQ(camera->targetTexture, kept) << "a disabled blur does nothing";

    // This shared pointer keeps the material alive after its component is destroyed, so the reset
    // colour written on destruction can still be read.
    const std::shared_ptr<engine::Material> material = blur->blurMaterial;
    world().destroyImmediate(blur->gameObject());
    EXPECT_EQ(material->getColor("_TintColor"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(BlurRendererTest, TheBackdropShowsWhileAListedDialogIsOpenOverTheRoom) {
    frames(1);
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_FALSE(camera->gameObject()->activeSelf()) << "no blur camera runs without a dialog";
    // The amounts differ so that swapped axes would show. Radii round to the nearest texel: 0.01 x
    // 4 x 1024 = 40.96 gives 41, and 0.02 x 4 x 576 = 46.08 gives 46.
    blur->blurMaterial->setFloat("BlurX", 0.01f);
    blur->blurMaterial->setFloat("BlurY", 0.02f);

    game::UIManager::Show(game::DialogIDs::GamePlayMenu);
    EXPECT_FALSE(blur->backdropShown()) << "the HUD alone is not a dialog over the room";
    game::UIManager::Show(game::DialogIDs::HelpDialog);
    EXPECT_TRUE(blur->backdropShown());
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    ASSERT_TRUE(blur->blurredCopy()) << "made on first need when no level set it up";
    EXPECT_EQ(blur->blurredCopy()->radiusX(), 41) << "0.01 x 4 x 1024";
    EXPECT_EQ(blur->blurredCopy()->radiusY(), 46) << "0.02 x 4 x 576";

    // The second listed dialog opens before the first one closes, so at least one listed dialog is
    // open throughout and the backdrop has no reason to go.
    game::UIManager::Show(game::DialogIDs::LevelDone);
    game::UIManager::Close(game::DialogIDs::HelpDialog);
    EXPECT_TRUE(blur->backdropShown()) << "another listed dialog is still open";
    // LevelDone stays open underneath: the main menu only suppresses the backdrop, which returns
    // as soon as the menu closes.
    game::UIManager::Show(game::DialogIDs::MainMenu);
    EXPECT_FALSE(blur->backdropShown()) << "the book covers the room";
    game::UIManager::Close(game::DialogIDs::MainMenu);
    EXPECT_TRUE(blur->backdropShown());
    game::UIManager::Close(game::DialogIDs::LevelDone);
    EXPECT_FALSE(blur->backdropShown());
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_FALSE(camera->gameObject()->activeSelf());
}

TEST_F(BlurRendererTest, TheRenderQualitySizesTheBlurTexture) {
    // The scaled width is truncated first, 1024 x 0.7 = 716.8 to 716, and the height follows from
    // that: 716 x 1080 / 1920 = 402.75 to 402.
    engine::RenderQuality::set({0, 0.7f});
    blur->GetTextureForBlue();
    EXPECT_EQ(camera->targetTexture->width(), 716) << "1024 x 0.7";
    EXPECT_EQ(camera->targetTexture->height(), 402);
}

TEST_F(BlurRendererTest, ATransitionRunsItsPhasesAndIgnoresASecondRequest) {
    struct Case {
        bool leftRight;
        // The wait is the 0.1 s passed to the call, and the phases around it depend on the
        // direction: 0.25 s in total from the top, 0.4 s for left-right.
        float total; // first phase + wait + second phase
    } cases[] = {{false, 0.1f + 0.1f + 0.05f}, {true, 0.2f + 0.1f + 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftRight ? "left-right" : "top");
        blur->ShowTransitionAnimation(0.1f, c.leftRight);
        EXPECT_TRUE(blur->isTransitioning());
        blur->ShowTransitionAnimation(5.0f, c.leftRight); // ignored
        // Stops 0.05 s before the expected end; the step of 0.1 s further down then lands 0.05 s
        // after it. Both cases share one renderer, so the first transition must be over before the
        // second can start.
        seconds(c.total - 0.05f);
        EXPECT_TRUE(blur->isTransitioning());
        EXPECT_TRUE(target->gameObject()->activeSelf()) << "the blurred room shows meanwhile";
        seconds(0.1);
        EXPECT_FALSE(blur->isTransitioning()) << "the ignored 5 s wait never ran";
        EXPECT_FALSE(target->gameObject()->activeSelf());
        EXPECT_FALSE(camera->gameObject()->activeSelf());
    }
}

TEST_F(BlurRendererTest, TheBlurCameraZoomsWithTheRoomCamera) {
    auto* room = world().createObject("Room")->addComponent<engine::Camera>();
    room->orthographicSize = 3.5f;
    // The follower sits on the blur camera's own object, which is inactive while no backdrop
    // shows. Without the open dialog it would not run and the size would not be copied.
    camera->gameObject()->addComponent<game::OrtoFollowCamera>()->cameraToFollow = room;
    game::UIManager::Show(game::DialogIDs::HelpDialog); // the blur camera runs under a dialog
    frames(1);
    EXPECT_EQ(camera->orthographicSize, 3.5f);
}

} // namespace
