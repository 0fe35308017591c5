// The game as a player meets it: started by the executable's start-up code on
// a fresh data folder, headless on the fake clock, and played only by
// injected touches at screen positions, from the first screen through
// Room A1 to the next room; a second start goes through the play button.
#include "ProcessRunner.h"
#include "SwitchedProfile.h"
#include "support/OnboardingTestUtil.h"
#include "app/common/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/SoundManager.h"
#include "game/economy/EconomyManager.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractionController.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/story/diary/DiaryController.h"
#include "engine/physics/Collider2D.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using engine::Vec2;

class PlayThroughTest : public ::testing::Test {
protected:
    void startGame() {
        game_.reset();
        app::AppOptions options;
        options.headless = true;
        options.frames = 0;
        options.dataDir = data_.path();
        options.deviceProfile = profile_;
        options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
        game_ = std::make_unique<app::GameApp>(options, &clock_);
        ASSERT_TRUE(game_->start());
    }
    void TearDown() override { game_.reset(); }

    engine::World& world() { return game_->engine().world(); }
    engine::InputSystem& input() { return game_->engine().input(); }
    game::UIManager& ui() { return *game::UIManager::instance.get(); }
    game::LevelOrder& order() { return *game::LevelOrder::instance.get(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game_->frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until the condition holds; false after `limit` seconds of
    // game time and at least 15 s of real time both (clips and rooms load on
    // worker threads, which a loaded machine slows in real time only).
    bool waitFor(const std::function<bool()>& condition, double limit = 10) {
        const auto start = std::chrono::steady_clock::now();
        const auto realLimit = std::chrono::duration<double>(std::max(limit, 15.0));
        for (int i = 0; i < static_cast<int>(limit * 60) || std::chrono::steady_clock::now() - start < realLimit; ++i) {
            if (condition()) return true;
            game_->frame();
            if (i >= static_cast<int>(limit * 60)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // A finger down and up a frame later: a click wherever it lands.
    void tap(Vec2 at) {
        input().injectTouch(0, engine::TouchPhase::Began, at);
        frames(1);
        input().injectTouch(0, engine::TouchPhase::Ended, at);
        frames(2);
    }
    // A finger pressed at `from`, moved to `to` over `steps` frames, released.
    void drag(Vec2 from, Vec2 to, int steps) {
        input().injectTouch(0, engine::TouchPhase::Began, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            input().injectTouch(0, engine::TouchPhase::Moved, from + (to - from) * t);
            frames(1);
        }
        frames(3); // trigger contacts settle on the fixed steps
        input().injectTouch(0, engine::TouchPhase::Ended, to);
        frames(2);
    }

    // The loading panel is hidden and its input blockers lifted.
    bool loadingPanelGone() {
        const game::LoadingPanel* panel = game::LoadingPanel::instance.get();
        if (!panel) return true;
        const engine::GameObject* cover = panel->panel.get();
        return !game::LoadingPanel::loadingShown && !panel->inputBlocked && !(cover && cover->activeInHierarchy());
    }
    bool roomObjectShown(const std::string& name) {
        game::InteractionController* interaction = game::InteractionController::instance.get();
        game::InteractableCollection* c = interaction ? interaction->FindCollection(name) : nullptr;
        return c && c->gameObject()->activeInHierarchy();
    }
    // The back button (Escape) pressed and released.
    void back() {
        input().injectKey(engine::Key::Escape, true);
        frames(1);
        input().injectKey(engine::Key::Escape, false);
        frames(2);
    }
    // The open close-up's id, "default" with none; "moving" while one animates.
    std::string closeUp() {
        const game::ZoomZoneController* zones = game::ZoomZoneController::instance.get();
        if (!zones) return "<no zone manager>";
        return zones->isMoving() ? "moving" : zones->GetOpenedZoomZoneId();
    }

    // Screen point of a room object, found by its interactable name.
    Vec2 roomObject(const std::string& name) {
        game::InteractionController* interaction = game::InteractionController::instance.get();
        game::InteractableCollection* c = interaction ? interaction->FindCollection(name) : nullptr;
        EXPECT_TRUE(c && c->gameObject()->activeInHierarchy()) << name << " is not in the room";
        if (!c) return {};
        return worldToScreen(c->transform().position());
    }
    Vec2 worldToScreen(engine::Vec3 world) {
        engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Screen centre of a UI object at a path from the scene's roots.
    Vec2 uiObject(const std::string& path) {
        engine::GameObject* o = world().find(path);
        EXPECT_TRUE(o && o->activeInHierarchy()) << path << " is not shown";
        engine::RectTransform* r = o ? o->getComponent<engine::RectTransform>() : nullptr;
        return r ? r->screenRect().center() : Vec2{};
    }
    // Screen centre of the inventory bar item with this name.
    Vec2 barItem(const std::string& name) {
        for (game::InventoryObjectCollection* item : world().findObjectsOfType<game::InventoryObjectCollection>())
            if (item->interactableName == name && item->gameObject()->activeInHierarchy())
                return item->gameObject()->getComponent<engine::RectTransform>()->screenRect().center();
        ADD_FAILURE() << "no bar item " << name << " is shown";
        return {};
    }
    bool barShows(const std::string& name) {
        for (game::InventoryObjectCollection* item : world().findObjectsOfType<game::InventoryObjectCollection>())
            if (item->interactableName == name && item->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    std::string stored(const std::string& key) { return game_->engine().settings().getString(key, "<none>"); }
    std::string playing() {
        const auto& levels = order().finalLevels;
        int i = order().startedLevelIndex;
        return i >= 0 && i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)]->levelName : "";
    }
    bool roomLoaded(const std::string& level) {
        return game::LevelOrder::instance && playing() == level && game::InteractionController::instance &&
               game::InteractionController::instance->FindCollection(level == "Room A1" ? "Drawer" : "") != nullptr;
    }

    // The story dialog's line tapped away.
    void tapStoryLineAway() {
        ASSERT_TRUE(waitFor([&] { return ui().IsThisDialogActive(game::DialogIDs::StoryDialog); }, 4))
            << "the story dialog did not open";
        seconds(0.3);
        tap(uiObject("UI/DialogCanvas/StoryDialog/Frame/Panel/TapToContinue"));
        ASSERT_TRUE(waitFor([&] { return !ui().IsThisDialogActive(game::DialogIDs::StoryDialog); }, 2))
            << "the story dialog stays";
    }

    // Room A1 from its first look to the tap that opens its door, by touch.
    void solveRoomA1() {
        tap(roomObject("Door")); // locked: the door waits for the envelope, the drawer and the painting
        const game::StoryAssetSingleData* envelope = test_support::placedEnvelope();
        ASSERT_TRUE(envelope) << "no envelope in the room";
        tap(worldToScreen(envelope->transform().position()));
        ASSERT_TRUE(waitFor([&] { return ui().IsThisDialogActive(game::DialogIDs::EvidenceShowcase); }, 2))
            << "the showcase did not open";
        seconds(2); // the showcase's envelope opens
        tap(uiObject("UI/DialogCanvas/EvidenceShowcase/Frame/Panel/Content/Close"));
        ASSERT_TRUE(waitFor([&] { return !ui().IsThisDialogActive(game::DialogIDs::EvidenceShowcase); }, 2))
            << "the showcase stays";
        seconds(1.5); // the evidence flies off
        tap(roomObject("Drawer")); // the drawer opens into its close-up
        ASSERT_TRUE(waitFor([&] { return closeUp() == "Drawer"; }, 2)) << closeUp();
        seconds(1); // the key shows in the open drawer, behind the close-up
        ASSERT_TRUE(waitFor([&] { return roomObjectShown("Key"); }, 1)) << "the key did not show in the open drawer";
        back();
        ASSERT_TRUE(waitFor([&] { return closeUp() == "default"; }, 2)) << "back did not close the drawer";
        seconds(0.5);

        // The room is wider than the screen: a drag on the wall pans the camera
        // to the right, and it glides to a stop inside the room.
        drag({960, 150}, {660, 150}, 10);
        seconds(1);
        const float cameraX = engine::Camera::main()->transform().position().x;
        EXPECT_GT(cameraX, 2.5f);
        EXPECT_LE(cameraX, 14 - 5.4f * 16 / 9 + 1e-4f) << "past the room's right edge";
        tap(roomObject("Key"));
        ASSERT_TRUE(waitFor([&] { return barShows("Key"); }, 4)) << "the key did not reach the bar";
        seconds(1.5); // the flight ends

        for (int i = 0; i < 3; ++i) {
            tap(roomObject("Painting"));
            seconds(0.3);
        }
        seconds(1); // the note falls out from behind the painting
        tap(roomObject("Lamp"));
        tap(roomObject("Note"));
        ASSERT_TRUE(waitFor([&] { return barShows("Note"); }, 4)) << "the note did not reach the bar";
        seconds(1.5);
        tap(barItem("Note")); // read it

        // The key is pulled left out of the bar and dropped on the door.
        drag(barItem("Key"), roomObject("Door"), 30);
        seconds(0.5);
        EXPECT_FALSE(barShows("Key")) << "the used key stays in the bar";

        // The dossier waits in the drawer's close-up: a tap opens it, another shuts it.
        tap(roomObject("Drawer"));
        ASSERT_TRUE(waitFor([&] { return closeUp() == "Drawer"; }, 2)) << closeUp();
        engine::GameObject* dossier = world().find(
            "LevelContent/ZoomZoneAssets/Room A1 ZoomZoneAssets(Clone)/DrawerZone/DrawerCloseUp/Dossier");
        ASSERT_TRUE(dossier);
        tap(worldToScreen(dossier->transform().position()));
        ASSERT_TRUE(waitFor([&] { return dossier->findChild("Pages")->activeSelf(); }, 1)) << "the dossier did not open";
        tap(worldToScreen(dossier->transform().position()));
        ASSERT_TRUE(waitFor([&] { return !dossier->findChild("Pages")->activeSelf(); }, 1)) << "the dossier stays open";
        back();
        ASSERT_TRUE(waitFor([&] { return closeUp() == "default"; }, 2)) << "back did not close the drawer";
        tap(roomObject("Door"));
    }
    // With DESKBOUND_SCREENSHOT_DIR set, the last frame drawn goes there as `name`.
    void screenshotFor(const std::string& name) {
        if (const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR")) {
            frames(1);
            EXPECT_TRUE(game_->screenshot(std::filesystem::path(dir) / name)) << name;
        }
    }

    test_support::TempDir data_, config_;
    std::filesystem::path profile_; // empty: the shipped one
    engine::FakeClock clock_;
    std::unique_ptr<app::GameApp> game_;
};

TEST_F(PlayThroughTest, RoomA1IsPlayedByTouchToTheNextRoomAndTheNextStartGoesThroughPlay) {
    engine::LogCapture log;
    startGame();

    // A new player goes straight into the first room, where the onboarding
    // dialogue plays before the HUD opens; the player skips it.
    ASSERT_TRUE(waitFor([&] { return roomLoaded("Room A1"); })) << "Room A1 did not load";
    seconds(1.5); // the loading panel lifts
    ASSERT_TRUE(waitFor([&] { return loadingPanelGone(); })) << "the loading panel still blocks the room";
    ASSERT_TRUE(ui().IsThisDialogActive(game::DialogIDs::TutorialDialog)) << "the onboarding did not start";
    tap(uiObject("UI/DialogCanvas/DodCatStoryDialog/Frame/Panel/Box/View/Skip"));
    // The room's opening blink ends in the first room's story line, tapped away.
    ASSERT_NO_FATAL_FAILURE(tapStoryLineAway());
    ASSERT_TRUE(waitFor([&] { return ui().IsGameplayOnlyActive(); })) << "the HUD did not open";
    seconds(0.5);
    // Whether the HUD's opening sound is heard depends on when the interface
    // clips finish loading; the room's own sounds start here.
    game::SoundManager::ClearPlayedSounds();

    ASSERT_NO_FATAL_FAILURE(solveRoomA1());

    // The first finish of the tutorial room shows the tutorial-complete dialog.
    ASSERT_TRUE(waitFor([&] { return ui().IsThisDialogActive(game::DialogIDs::TutorialCompleteDialog); }, 5))
        << "the room did not finish";
    EXPECT_EQ(stored("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(stored("LevelStateRoomARoom A2"), "Active");
    // The envelope's pickup and its showcase opening and closing, the drawer,
    // the key's pickup and its reaction, the note's reaction and pickup, the
    // unlocked door, the shut dossier, then the HUD closing and the tutorial
    // dialog opening.
    EXPECT_EQ(game::SoundManager::PlayedSounds(),
              (std::vector<std::string>{"ButtonRegular", "DialogOpen", "DialogClose", "A1_Book", "Pickup_Gameplay_1", "A1_Coin", "A1_Book", "Pickup_Gameplay_2",
                                        "Code_Door_1", "A1_Book", "DialogClose", "DialogOpen"}));
    seconds(0.5);
    tap(uiObject("UI/DialogCanvas/TutorialDoneDialog/Frame/Panel/Box/ContinueButton"));

    ASSERT_TRUE(waitFor([&] { return playing() == "Room A2" && ui().IsGameplayOnlyActive(); }, 5))
        << "the next room did not start";
    ASSERT_TRUE(waitFor([&] { return !game::LevelManager::instance || !game::LevelManager::instance->isCurrentlyLoadingLevel; }, 5));
    EXPECT_EQ(stored("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(stored("LevelStateRoomARoom A2"), "Active");
    for (const engine::LogEntry& e : log.entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.tag << ": " << e.message;

    // A returning player sees the main menu and plays on with the play button.
    startGame();
    ASSERT_TRUE(waitFor([&] { return game::UIManager::instance && ui().IsMainMenuOnlyActive(); }))
        << "the main menu did not open";
    seconds(1.5);
    EXPECT_EQ(playing(), "Room A2");
    const std::string play = "UI/DialogCanvas/MainMenu/Frame/Panel/PlayButton";
    ASSERT_TRUE(waitFor([&] {
        engine::GameObject* b = world().find(play);
        return b && b->activeInHierarchy();
    })) << "the play button is not shown";
    ASSERT_TRUE(waitFor([&] { return loadingPanelGone(); })) << "the loading panel still blocks the menu";
    const Vec2 playAt = uiObject(play);
    std::string hits;
    if (engine::EventSystem* events = engine::EventSystem::current())
        for (const auto& h : events->raycastAll(playAt)) hits += (h.gameObject ? h.gameObject->name() : std::string("?")) + " ";
    tap(playAt);
    EXPECT_TRUE(waitFor([&] { return ui().IsGameplayOnlyActive(); }, 2)) << "play did not open the room; under the tap: " << hits;
    EXPECT_EQ(playing(), "Room A2");
    EXPECT_EQ(stored("LevelStateRoomARoom A2"), "Active");

    // Room A2 tells its story when it is entered fresh: tapped through.
    const std::string storyTap = "UI/DialogCanvas/StoryDialog/Frame/Panel/TapToContinue";
    for (int taps = 0; taps < 20 && waitFor([&] { return ui().IsThisDialogActive(game::DialogIDs::StoryDialog); }, 1); ++taps) {
        tap(uiObject(storyTap));
        seconds(0.2);
    }
    EXPECT_FALSE(ui().IsThisDialogActive(game::DialogIDs::StoryDialog)) << "the story dialog stays open";

    // Home leaves the room loaded behind the menu; Play goes back in. The
    // room takes taps again once the loading panel's blockers are gone.
    seconds(0.5);
    ASSERT_TRUE(waitFor([&] { return ui().blockGameplayDialogs.empty(); }, 3)) << "the room stays blocked";
    tap(uiObject("UI/GameCanvas/GamePlayMenu/Frame/Panel/HomeButton"));
    EXPECT_TRUE(waitFor([&] { return ui().IsMainMenuOnlyActive(); }, 2)) << "home did not open the menu";
    seconds(0.5);
    tap(uiObject("UI/DialogCanvas/MainMenu/Frame/Panel/PlayButton"));
    EXPECT_TRUE(waitFor([&] { return ui().IsGameplayOnlyActive(); }, 2));
    EXPECT_EQ(playing(), "Room A2");
}

// The diary on Room A1's floor: a tap flies it to the bar and turns the HUD's
// diary button on; the button opens the diary at its first spread, where
// taps on its pages turn nothing until a further spread unlocks; its close
// control shuts it again.
TEST_F(PlayThroughTest, RoomA1sDiaryTurnsIntoTheDiaryButtonWhichOpensTheFirstSpread) {
    startGame();
    ASSERT_TRUE(waitFor([&] { return roomLoaded("Room A1"); })) << "Room A1 did not load";
    seconds(1.5);
    ASSERT_TRUE(waitFor([&] { return loadingPanelGone(); }));
    tap(uiObject("UI/DialogCanvas/DodCatStoryDialog/Frame/Panel/Box/View/Skip"));
    ASSERT_NO_FATAL_FAILURE(tapStoryLineAway());
    ASSERT_TRUE(waitFor([&] { return ui().IsGameplayOnlyActive(); })) << "the HUD did not open";
    seconds(0.5);

    const std::string button = "UI/GameCanvas/GamePlayMenu/Frame/Panel/DiaryButton";
    auto buttonShown = [&] {
        const game::GameplayScreen* hud = game::GameplayScreen::instance.get();
        return hud && hud->diaryUiBtn && hud->diaryUiBtn->activeInHierarchy();
    };
    EXPECT_FALSE(buttonShown()) << "the button shows before the diary is found";
    tap(roomObject("Diary"));
    ASSERT_TRUE(waitFor(buttonShown, 4)) << "the diary did not turn into its button";
    EXPECT_FALSE(roomObjectShown("Diary")) << "the diary stays in the room";
    seconds(0.3);

    tap(uiObject(button));
    engine::GameObject* diary = game::GameplayScreen::instance->diaryView.get();
    ASSERT_TRUE(diary);
    ASSERT_TRUE(waitFor([&] { return diary->activeInHierarchy(); }, 1)) << "the button did not open the diary";
    game::DiaryController* view = diary->getComponent<game::DiaryController>();
    ASSERT_TRUE(view);
    auto labels = [&] { return view->pagesTextLeft->text + "/" + view->pagesTextRight->text; };
    EXPECT_EQ(labels(), "1/2");
    const std::string pages = "UI/GameCanvas/StoryExtras/Diary/";
    tap(uiObject(pages + "LeftPage"));
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(labels(), "1/2") << "a left tap on the first spread turned a page";
    tap(uiObject(pages + "RightPage"));
    EXPECT_EQ(labels(), "1/2") << "a right tap passed the last unlocked spread";

    view->ActivateNextNote(); // a further spread unlocks and opens
    EXPECT_EQ(labels(), "3/4");
    tap(uiObject(pages + "LeftPage"));
    EXPECT_EQ(labels(), "1/2") << "a left tap did not turn back";
    tap(uiObject(pages + "RightPage"));
    EXPECT_EQ(labels(), "3/4") << "a right tap did not turn forward";

    tap(uiObject("UI/GameCanvas/StoryExtras/Diary/Close"));
    EXPECT_TRUE(waitFor([&] { return !diary->activeInHierarchy(); }, 1)) << "the close control left the diary open";
}

// A player who has ended the tutorial starts on the main menu with Room A1
// still to play: Play, the room solved by touch, the level-done dialog with
// its reward (the plain one: the battle pass is switched off), Continue, and
// Room A2 with the reward in the balance.
TEST_F(PlayThroughTest, FromTheMainMenuRoomA1EndsInTheLevelDoneDialogAndContinueOpensRoomA2) {
    engine::LogCapture log;
    profile_ = e2e::writeProfile(config_.path(), {{"battlePassEnabled", false}});
    startGame();
    game_->engine().settings().setInt("isDiaryButtonActive", 1); // the tutorial switched off
    game_->engine().settings().save();
    startGame();

    ASSERT_TRUE(waitFor([&] { return game::UIManager::instance && ui().IsMainMenuOnlyActive(); }))
        << "the main menu did not open";
    ASSERT_TRUE(waitFor([&] { return loadingPanelGone(); })) << "the loading panel still blocks the menu";
    EXPECT_EQ(playing(), "Room A1");
    const std::string menu = "UI/DialogCanvas/MainMenu/Frame/Panel/";
    seconds(1);
    screenshotFor("play-through-main-menu.png");
    tap(uiObject(menu + "PlayButton"));
    ASSERT_TRUE(waitFor([&] { return ui().IsGameplayOnlyActive(); }, 2)) << "play did not open the room";
    EXPECT_EQ(game_->engine().settings().getInt("firstPlay", -1), 1);
    ASSERT_TRUE(waitFor([&] { return roomLoaded("Room A1") && loadingPanelGone(); })) << "Room A1 is not ready";
    ASSERT_TRUE(waitFor([&] { return ui().blockGameplayDialogs.empty(); }, 3)) << "the room stays blocked";

    ASSERT_NO_FATAL_FAILURE(solveRoomA1());
    ASSERT_TRUE(waitFor([&] { return ui().IsThisDialogActive(game::DialogIDs::LevelDone); }, 5))
        << "the level-done dialog did not open";
    EXPECT_FALSE(ui().IsThisDialogActive(game::DialogIDs::TutorialCompleteDialog));
    const std::string box = "UI/DialogCanvas/LevelDoneDialog/Frame/Panel/Box/";
    seconds(0.5);
    auto label = [&](const std::string& path) { return world().find(box + path)->getComponent<engine::UiText>()->text; };
    EXPECT_EQ(label("DoneTitle"), "Level 1 Done!");
    EXPECT_EQ(label("Rewards/RewardLabel"), "+20");
    EXPECT_FALSE(game::LevelDoneDialog::instance->buttons.at(3)->gameObject()->activeSelf())
        << "no video before the fifth level";
    screenshotFor("play-through-level-done.png");
    const int coinsBefore = game::EconomyManager::instance->coins;
    tap(uiObject(box + "ContinueButton"));

    ASSERT_TRUE(waitFor([&] { return playing() == "Room A2" && ui().IsGameplayOnlyActive(); }, 5))
        << "the next room did not start";
    EXPECT_EQ(game::EconomyManager::instance->coins, coinsBefore + 20) << "the reward is granted as the dialog closes";
    EXPECT_EQ(stored("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(stored("LevelStateRoomARoom A2"), "Active");
    for (const engine::LogEntry& e : log.entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.tag << ": " << e.message;
}

} // namespace
