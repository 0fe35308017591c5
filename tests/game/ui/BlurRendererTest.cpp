// The blurred room behind dialogs and the two-scene transition timing.
#include "support/LevelTestUtil.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/BlurRenderer.h"
#include "game/ui/OrtoFollowCamera.h"
#include "game/ui/PixelPerfectBlur.h"

namespace {

TEST(BlurSizesTest, TheTextureKeepsTheScreensShapeAndTheBlurItsPixels) {
    EXPECT_EQ(game::BlurRenderer::textureSize(1024, 1920, 1080), (engine::Vec2{1024, 576}));
    EXPECT_EQ(game::BlurRenderer::textureSize(1000, 2340, 1080), (engine::Vec2{1000, 461})) << "truncated";
    const auto portrait = game::PixelPerfectBlur::amounts(0.01f, 0.5f);
    EXPECT_FLOAT_EQ(portrait.y, 0.005f);
    EXPECT_FLOAT_EQ(portrait.x, 0.01f);
    const auto landscape = game::PixelPerfectBlur::amounts(0.01f, 2.0f);
    EXPECT_FLOAT_EQ(landscape.y, 0.01f);
    EXPECT_FLOAT_EQ(landscape.x, 0.005f);
}

class BlurRendererTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        engine::Screen::setSize(1920, 1080);
        auto* go = world().createObject("Blur");
        go->setActive(false);
        blur = go->addComponent<game::BlurRenderer>();
        camera = world().createObject("BlurCamera")->addComponent<engine::Camera>();
        target = world().createObject("Backdrop")->addComponent<engine::SpriteRenderer>();
        blur->blurCamera = camera;
        blur->blurTarget = target;
        blur->resetColor = {0.5f, 0.5f, 0.5f, 1};
        go->setActive(true);
    }
    void TearDown() override {
        engine::Screen::reset();
        LevelFixture::TearDown();
    }
    game::BlurRenderer* blur = nullptr;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* target = nullptr;
};

TEST_F(BlurRendererTest, EachLevelGetsANewTextureAndTheTintComesBack) {
    blur->blurMaterial->setColor("_TintColor", {1, 0.9f, 0.8f, 0.7f});
    blur->GetTextureForBlue();
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width(), 1024);
    EXPECT_EQ(camera->targetTexture->height(), 576);
    EXPECT_EQ(blur->blurMaterial->getTexture("_RenTex"), camera->targetTexture->texture());
    EXPECT_EQ(target->sharedMaterial, blur->blurMaterial);

    engine::Screen::setSize(2000, 1000);
    const auto first = camera->targetTexture;
    blur->GetTextureForBlue();
    EXPECT_NE(camera->targetTexture, first);
    EXPECT_EQ(camera->targetTexture->height(), 512) << "sizes follow the screen between levels";

    blur->HideBlurImmediately();
    EXPECT_EQ(blur->blurMaterial->getColor("_TintColor"), (engine::Color{1, 0.9f, 0.8f, 0}));
    EXPECT_FALSE(camera->gameObject()->activeSelf());

    blur->disableBlur = true;
    const auto kept = camera->targetTexture;
    blur->GetTextureForBlue();
    EXPECT_EQ(camera->targetTexture, kept) << "a disabled blur does nothing";

    const std::shared_ptr<engine::Material> material = blur->blurMaterial;
    world().destroyImmediate(blur->gameObject());
    EXPECT_EQ(material->getColor("_TintColor"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(BlurRendererTest, ATransitionRunsItsPhasesAndIgnoresASecondRequest) {
    struct Case {
        bool leftRight;
        float total; // first phase + wait + second phase
    } cases[] = {{false, 0.1f + 0.1f + 0.05f}, {true, 0.2f + 0.1f + 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftRight ? "left-right" : "top");
        blur->ShowTransitionAnimation(0.1f, c.leftRight);
        EXPECT_TRUE(blur->isTransitioning());
        blur->ShowTransitionAnimation(5.0f, c.leftRight); // ignored
        seconds(c.total - 0.05f);
        EXPECT_TRUE(blur->isTransitioning());
        seconds(0.1);
        EXPECT_FALSE(blur->isTransitioning()) << "the ignored 5 s wait never ran";
    }
}

TEST_F(BlurRendererTest, TheBlurCameraZoomsWithTheRoomCamera) {
    auto* room = world().createObject("Room")->addComponent<engine::Camera>();
    room->orthographicSize = 3.5f;
    camera->gameObject()->addComponent<game::OrtoFollowCamera>()->cameraToFollow = room;
    frames(1);
    EXPECT_EQ(camera->orthographicSize, 3.5f);
}

} // namespace
