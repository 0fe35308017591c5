// The blurred room behind a dialog in the game as shipped, in-process at
// 1920 x 1080: the device tier measured at start-up is the quality the
// renderer draws with and sizes the blur texture by; the help dialog over
// Room A1 shows the room blurred (made when it opens, not again while
// nothing under it changes), drawn as one opaque picture under which the
// room is not drawn; closed, the blur camera stops.
#include "support/RoomOnScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BlurredCopy.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/GameState.h"
#include "game/startup/device/DeviceAnalyzerManager.h"
#include "game/ui/BlurRenderer.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using game::DialogIDs;

class BlurBackdropFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<test_support::RoomOnScreen>(std::string(DESKBOUND_SOURCE_DIR) + "/content", &clock_);
    }
    void TearDown() override {
        game_.reset();
        game::resetGameState();
    }
    engine::SoftwareRenderer& renderer() {
        auto* software = dynamic_cast<engine::SoftwareRenderer*>(&game_->game().renderer());
        EXPECT_NE(software, nullptr);
        return *software;
    }

    engine::FakeClock clock_;
    std::unique_ptr<test_support::RoomOnScreen> game_;
};

TEST_F(BlurBackdropFrameTest, TheTierReachesTheRendererAndADialogShowsTheRoomBlurred) {
    std::string error;
    ASSERT_TRUE(game_->start(&error)) << error;

    // The tier the loading scene chose is what the renderer draws with.
    const engine::RenderQuality& quality = engine::RenderQuality::current();
    EXPECT_EQ(quality.level, game::DeviceAnalyzerManager::qualityLevel);
    EXPECT_FLOAT_EQ(quality.resolutionFactor, game::DeviceAnalyzerManager::renderResolutionFactor);
    game::BlurRenderer* blur = game::BlurRenderer::instance.get();
    ASSERT_NE(blur, nullptr) << "the start scene holds no blurred backdrop";
    engine::Camera* camera = blur->blurCamera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture) << "the level's set-up made no blur texture";
    EXPECT_EQ(camera->targetTexture->width(), quality.scaled(blur->maxTextureSize));
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy()) << "the blur camera runs over the plain room";

    game::UIManager::Show(DialogIDs::HelpDialog);
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    ASSERT_TRUE(blur->backdropShown());
    ASSERT_TRUE(blur->blurredCopy());
    engine::World& world = game_->game().engine().world();
    renderer().renderFrame(world); // the frames of the game's logic draw nothing here
    EXPECT_EQ(renderer().stats().blurs, 1) << "no blurred copy was made";
    EXPECT_GT(blur->blurredCopy()->radiusX(), 0);
    EXPECT_EQ(blur->blurredCopy()->texture()->filter(), quality.blurFilter());
    EXPECT_TRUE(blur->blurredCopy()->texture()->knownOpaque());

    renderer().renderFrame(world);
    EXPECT_EQ(renderer().stats().blurs, 0) << "blurred again though nothing under it changed";
    EXPECT_GE(renderer().stats().texturesKept, 1) << "the blur camera drew an unchanged room again";
    EXPECT_GT(renderer().stats().covered, 0) << "the room under the opaque backdrop was drawn";

    game::UIManager::Close(DialogIDs::HelpDialog);
    game_->frames(1);
    EXPECT_FALSE(blur->backdropShown());
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy());
}

} // namespace
