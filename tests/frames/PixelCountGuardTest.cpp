// What one frame costs the software renderer, counted, not timed: every
// room of the play order with its HUD, and the screens a player meets on
// the way (the book menu at start, the onboarding over Room A1, the story
// line after it, a close-up open, the loading book between rooms, the
// level-done dialog), each drawn once at 1920 x 1080. A frame may write at
// most kLimit times the screen's pixels, clears included, the book menu
// drawn after a frame of the game too; the failure names the room or screen
// and its count. With DESKBOUND_SCREENSHOT_DIR set, each frame counted is
// written there as a PNG.
#include "support/RoomOnScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/services/SettingsStore.h"
#include "game/GameState.h"
#include "game/level/LevelOrder.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using game::DialogIDs;

// Pixels one frame may write, as a multiple of the screen's, for every
// room and screen. All stay under 2.1 x (the close-up is the most, at
// 2.07 x). The book menu's pages and preview are render textures, drawn
// only where what they show changed: a frame of the game later the
// preview's moving object is drawn again in its own few pixels, and the
// pages only where those pixels show (1.88 x, the screen alone). A dialog's
// dim folds into the room's fill around what lies between them, the pet
// cat's skeleton among them (1.65 x to 1.89 x).
constexpr double kLimit = 2.5;

class PixelCountGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<test_support::RoomOnScreen>(std::string(DESKBOUND_SOURCE_DIR) + "/content", &clock_);
    }
    void TearDown() override {
        game_.reset();
        game::resetGameState(); // the next test's game starts from the first values
    }

    // Draws one frame and checks what it wrote against the limit. The world
    // is drawn twice and the second frame counted: a renderer's first frame
    // also fills the framebuffer it makes, which no later frame does.
    // afterLogic: the counted frame follows a frame of the game's logic
    // (what moves has moved); else it is drawn again as it was.
    void expectWithinLimit(const std::string& what, bool afterLogic = false) {
        auto* renderer = dynamic_cast<engine::SoftwareRenderer*>(&game_->game().renderer());
        ASSERT_NE(renderer, nullptr) << "headless runs draw with the software renderer";
        for (int i = 0; i < 2; ++i) {
            if (afterLogic && i == 1) game_->game().frame();
            renderer->renderFrame(game_->game().engine().world());
        }
        const int64_t screen = int64_t{engine::Screen::width()} * engine::Screen::height();
        const int64_t written = renderer->stats().pixelsWritten;
        const double multiple = static_cast<double>(written) / static_cast<double>(screen);
        char line[160];
        std::snprintf(line, sizeof line, "%s: %lld pixels, %.2f x the screen's %lld", what.c_str(),
                      static_cast<long long>(written), multiple, static_cast<long long>(screen));
        std::printf("%s\n", line);
        EXPECT_GT(written, 0) << what << " drew nothing";
        if (const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR")) {
            std::string file = what;
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(renderer->writePng(std::filesystem::path(dir) / (file + ".png"))) << what;
        }
        EXPECT_LE(multiple, kLimit) << line << " (the limit is " << kLimit << " x)";
    }

    void start() {
        std::string error;
        ASSERT_TRUE(game_->start(&error)) << error;
        ASSERT_EQ(engine::Screen::width(), 1920);
        ASSERT_EQ(engine::Screen::height(), 1080);
    }

    engine::FakeClock clock_;
    std::unique_ptr<test_support::RoomOnScreen> game_;
};

TEST_F(PixelCountGuardTest, EveryRoomOfThePlayOrderWithItsHud) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::vector<std::string> order = game_->playOrder();
    ASSERT_FALSE(order.empty());
    for (size_t i = 0; i < order.size(); ++i) {
        std::string error;
        ASSERT_TRUE(game_->show(static_cast<int>(i), &error)) << error;
        expectWithinLimit(order[i]);
    }
}

TEST_F(PixelCountGuardTest, TheBookMenuAtStartForAReturningPlayer) {
    app::GameApp& game = game_->game();
    ASSERT_TRUE(game.start());
    game.engine().settings().setInt("isDiaryButtonActive", 1); // a returning player: the menu first
    ASSERT_TRUE(game_->waitFor([] { return game::UIManager::instance && game::UIManager::instance->IsMainMenuOnlyActive(); }));
    ASSERT_TRUE(game_->waitFor([] { return !game::LoadingPanel::loadingShown; }));
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectWithinLimit("book menu at start");
    expectWithinLimit("book menu at start, a frame later", true);
}

TEST_F(PixelCountGuardTest, TheScreensOverRoomA1) {
    app::GameApp& game = game_->game();
    ASSERT_TRUE(game.start());
    // A fresh start: the onboarding dialogue plays over Room A1.
    ASSERT_TRUE(game_->waitFor([] {
        const game::DodCatStoryDialog* dialogue = game::DodCatStoryDialog::instance.get();
        return dialogue && dialogue->playing() && !game::LoadingPanel::loadingShown;
    })) << "the onboarding did not start";
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectWithinLimit("onboarding over Room A1");

    // Skipped, the room opens with its story line.
    game::DodCatStoryDialog::instance->SkipButtonClicked();
    ASSERT_TRUE(game_->waitFor([] {
        const game::UIManager* ui = game::UIManager::instance.get();
        return ui && ui->IsThisDialogActive(DialogIDs::StoryDialog);
    })) << "the story line did not open";
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectWithinLimit("story line over Room A1");

    // With the HUD alone, a close-up of the room open.
    std::string error;
    ASSERT_TRUE(game_->show(0, &error)) << error;
    game::ZoomZoneController* zones = game::ZoomZoneController::instance.get();
    ASSERT_NE(zones, nullptr);
    game::ZoomZoneClickObject* trigger = nullptr;
    for (game::ZoomZoneClickObject* click : game.engine().world().findObjectsOfType<game::ZoomZoneClickObject>()) {
        const engine::GameObject* content = zones->contentObj.get();
        if (!content || !click->gameObject()->isChildOf(content)) {
            trigger = click;
            break;
        }
    }
    ASSERT_NE(trigger, nullptr) << "Room A1 shows no close-up trigger";
    trigger->InteractableClicked({});
    ASSERT_TRUE(game_->waitFor([&] { return zones->isSomethingOpened() && !zones->isMoving(); }))
        << "the close-up " << trigger->zoomZoneId << " did not open";
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectWithinLimit("close-up " + trigger->zoomZoneId);
    zones->CloseButtonZoomZoneClicked();
    ASSERT_TRUE(game_->waitFor([&] { return !zones->isSomethingOpened() && !zones->isMoving(); }));

    // The level-done dialog at the end of a room.
    game::LevelDoneDialog::levelIndex = 0;
    game::UIManager::Show(DialogIDs::LevelDone);
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectWithinLimit("level-done dialog");
    game::UIManager::Close(DialogIDs::LevelDone);
    game_->frames(test_support::RoomOnScreen::kSettleFrames);

    // The loading book between two rooms, before the next one loads.
    game::LevelOrder::instance->SpawnLevelByIndex(1, true);
    game_->frames(30); // within the second the level order waits before it loads
    ASSERT_TRUE(game::LoadingPanel::loadingShown);
    expectWithinLimit("loading book between rooms");
}

} // namespace
