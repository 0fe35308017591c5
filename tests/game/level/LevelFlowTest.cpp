// The level flow on the fake clock: finish and skip, the level-done dialog
// after its delay, the next level behind the loading panel, replay, restart,
// home, the last level and the download wall.
#include "support/LevelTestUtil.h"

#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/UIManager.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/GameplayScreen.h"

using namespace level_test;
using game::CompletionType;
using game::DialogIDs;
using Names = std::vector<std::string>;

namespace {

// Runs the whole path from a finishing reaction to the next loaded room with LevelOrder,
// LevelManager, UIManager and the loading panel working together. A reaction writes the level
// states at once, the dialog follows after a short delay, and closing that dialog starts a load
// that waits 1 s. The tests step the clock to just before and just after these moments. Stored
// states and tutorialDone() come before build(), because the order reads the saved progress as it
// starts.
class LevelFlowTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        panel = add<game::LoadingPanel>("Loading");
        packs = add<game::AssetManagementPlayDeliveryController>("Packs");
    }
    // The order gets its manager and its default levels before the first frame runs, so they are
    // there when it starts and loads the active room.
    void build(const Names& rooms) {
        manager = add<game::LevelManager>("LevelManager");
        order = add<game::LevelOrder>("LevelOrder");
        order->levelManager = manager;
        order->SetDefaultLevels(makeLevels(rooms));
        frames(1);
        // The first screen opens 0.02 s after the UI wakes; each test then
        // sets the screens it starts from.
        seconds(0.05);
        ui->DialogClosed(DialogIDs::MainMenu);
        ui->DialogClosed(DialogIDs::GamePlayMenu);
    }
    // A fresh install again: new engine, empty data folder.
    void freshInstall() {
        // The engine goes first, so nothing of the old run still uses the data folder as it is
        // deleted. SetUp renews ui, panel and packs, but manager and order point to destroyed
        // components until the next build().
        engine.reset();
        fs::remove_all(dataDir());
        SetUp();
    }
    void storeState(const std::string& room, const std::string& state) {
        // The key joins the world and the level name: room "A2" gives "LevelStateRoomARoom A2". It
        // must match the key the level itself uses, or the stored progress is not found.
        store().setString("LevelStateRoom" + room.substr(0, 1) + "Room " + room, state);
    }
    std::string storedState(const std::string& room) {
        return store().getString("LevelStateRoom" + room.substr(0, 1) + "Room " + room, "<none>");
    }
    // Without this flag the first finish shows the tutorial dialog instead of the level-done
    // dialog, and the download wall never stands.
    void tutorialDone() { store().setInt("isDiaryButtonActive", 1); }
    std::string loaded() const { return manager->singleLevel ? manager->singleLevel->levelName : "<none>"; }
    bool open(DialogIDs id) const { return ui->IsThisDialogActive(id); }
    void finish() { order->LevelFinishedReaction("Finish level", CompletionType::Normal); }

    // Captures for the whole life of the fixture, across a freshInstall() too.
    engine::LogCapture log;
    game::UIManager* ui = nullptr;
    game::LoadingPanel* panel = nullptr;
    game::AssetManagementPlayDeliveryController* packs = nullptr;
    game::LevelManager* manager = nullptr;
    game::LevelOrder* order = nullptr;
};

TEST_F(LevelFlowTest, FinishOrSkipShowsTheLevelDoneDialogAfterItsDelayAndTheNextLevelLoadsAfterIt) {
    // A skip waits longer than a finish. The checks fall 0.05 s to either side of the delay: at
    // 0.05 and 0.15 s for the finish, at 0.25 and 0.35 s for the skip.
    struct Case {
        const char* reaction;
        double delay;
        const char* firstState;
    } cases[] = {{"Finish level", 0.1, "Completed"}, {"Level Skipped", 0.3, "Skipped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        tutorialDone();
        build({"A1", "A2", "A3"});
        ui->DialogShown(DialogIDs::GamePlayMenu);
        ASSERT_EQ(loaded(), "Room A1");

        order->LevelFinishedReaction(c.reaction, CompletionType::Normal);
        // Checked before any time passes: progress is saved at the reaction, so leaving during the
        // delay loses nothing.
        EXPECT_EQ(storedState("A1"), c.firstState);
        EXPECT_EQ(storedState("A2"), "Active");
        EXPECT_EQ(order->activeLevelIndex, 1);
        seconds(c.delay - 0.05);
        EXPECT_FALSE(open(DialogIDs::LevelDone));
        seconds(0.1);
        EXPECT_TRUE(open(DialogIDs::LevelDone));
        EXPECT_FALSE(open(DialogIDs::GamePlayMenu));
        EXPECT_TRUE(game::GameplayScreen::tutorialEnabled);

        order->LevelCompletedDialogClosed();
        EXPECT_FALSE(open(DialogIDs::LevelDone));
        EXPECT_TRUE(game::LoadingPanel::loadingShown);
        // Together with the 0.2 s below this brackets the wait: still the old room at 0.9 s, the
        // new one at 1.1 s.
        seconds(0.9);
        EXPECT_EQ(loaded(), "Room A1") << "the next level waits 1 s";
        seconds(0.2);
        EXPECT_EQ(loaded(), "Room A2");
        EXPECT_TRUE(open(DialogIDs::GamePlayMenu));
        EXPECT_EQ(order->startedLevelIndex, 1);
        // The text counts from 1, so index 1 reads "Level 2".
        EXPECT_EQ(order->levelText, "Level 2");
        EXPECT_TRUE(order->isActiveLevelPlaying);
        // The next case needs an empty store again, or it would start at Room A2.
        freshInstall();
    }
}

TEST_F(LevelFlowTest, ASecondFinishInTheSameLevelIsIgnoredUntilTheNextLevelStarts) {
    tutorialDone();
    build({"A1", "A2", "A3"});
    finish();
    finish();
    // A skip and another kind of finish are held back as well, not just a repeat of the same
    // reaction. If one got through, Room A2 would end unplayed and Room A3 would have a stored
    // state.
    order->LevelFinishedReaction("Level Skipped", CompletionType::Normal);
    order->LevelFinishedReaction("AquariumDone", CompletionType::Normal);
    // Longer than the wait of a delayed finish, so a second end that was only postponed would show
    // up here.
    seconds(3);
    EXPECT_EQ(order->activeLevelIndex, 1);
    EXPECT_EQ(storedState("A1"), "Completed");
    EXPECT_EQ(storedState("A2"), "Active");
    EXPECT_EQ(storedState("A3"), "<none>");
    EXPECT_TRUE(log.contains("has already ended"));

    order->LevelCompletedDialogClosed();
    // The next room is loaded 1 s after the dialog closes, and its start lifts the lock.
    seconds(1.1);
    finish(); // the next level may finish
    EXPECT_EQ(storedState("A2"), "Completed");
    EXPECT_EQ(storedState("A3"), "Active");
}

// Each reaction meets one condition and fails the other: the first has the right name but the
// wrong completion type, the second the right type but a name that ends nothing.
TEST_F(LevelFlowTest, OnlyNormalFinishingReactionsEndTheLevel) {
    tutorialDone();
    build({"A1", "A2"});
    order->LevelFinishedReaction("Finish level", CompletionType::Undone);
    order->LevelFinishedReaction("Door opened", CompletionType::Normal);
    seconds(0.5);
    EXPECT_EQ(storedState("A1"), "Active");
    EXPECT_FALSE(open(DialogIDs::LevelDone));
}

TEST_F(LevelFlowTest, ADelayedFinishEndsTheLevelOnceAfterItsWait) {
    tutorialDone();
    build({"A1", "A2"});
    order->LevelFinishedReaction("AquariumDoneScene", CompletionType::Normal);
    // Set at the reaction itself, before the wait is over.
    EXPECT_FALSE(game::LevelDoneDialog::isFirstAnimation);
    seconds(2.8);
    EXPECT_EQ(storedState("A1"), "Active");
    // Arrives 2.8 s into the wait and neither cuts it short nor adds an end of its own. Otherwise
    // the state would have changed early or the index would have moved on to 2.
    finish(); // a finish during the wait is the pending one's
    seconds(0.2);
    EXPECT_EQ(storedState("A1"), "Completed");
    EXPECT_EQ(order->activeLevelIndex, 1);
}

// tutorialDone() is left out on purpose, as the stored flag is what chooses between the two
// dialogs.
TEST_F(LevelFlowTest, TheFirstFinishOfTheTutorialRoomShowsTheTutorialDialogAndUnlocksTheLevelDoneDialog) {
    add<game::GameServicesController>("GameServices")->Initialize(); // the first start signs in
    build({"A1", "A2"});
    finish();
    seconds(0.2);
    EXPECT_TRUE(open(DialogIDs::TutorialCompleteDialog));
    EXPECT_FALSE(open(DialogIDs::LevelDone));
    // The finish sets the flag itself, so later finishes take the ordinary path.
    EXPECT_EQ(store().getInt("isDiaryButtonActive"), 1);
    EXPECT_EQ(store().getString("TutorialCompleted", ""), "aaa") << "a replay of the room does not end the tutorial again";
    EXPECT_TRUE(doubles.gameServices->isUnlocked(game::GameServicesController::kTutorialAchievement));
    order->LevelCompletedDialogClosed();
    EXPECT_FALSE(open(DialogIDs::TutorialCompleteDialog));
}

TEST_F(LevelFlowTest, TheLevelDoneMomentsMoveTheMixer) {
    auto* mixer = add<game::MixerController>("Mixer");
    // Four rooms, because the test finishes three and none of them may be the last, which would
    // end the game instead of loading on.
    build({"A1", "A2", "A3", "A4"});
    // The tutorial-done moment: its own sounds for 3.5 s, then the music.
    finish();
    seconds(0.2);
    ASSERT_TRUE(open(DialogIDs::TutorialCompleteDialog));
    EXPECT_TRUE(mixer->Inputs().levelDoneActive);
    EXPECT_TRUE(mixer->Inputs().levelDoneSoundsActive);
    // Now 3.6 s after the finish. The sounds are over, but the moment itself lasts until the
    // dialog is closed.
    seconds(3.4);
    EXPECT_FALSE(mixer->Inputs().levelDoneSoundsActive);
    EXPECT_TRUE(mixer->Inputs().levelDoneActive);
    order->LevelCompletedDialogClosed();
    EXPECT_FALSE(mixer->Inputs().levelDoneActive) << "closing the dialog ends the moment";
    // Lets the 1 s wait pass, so the loop below starts in Room A2.
    seconds(1.2);

    // A level-done dialog ends the moment only when sound effects were on as it opened.
    struct Case {
        bool soundOn;
        bool activeAfterClose;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        ASSERT_EQ(loaded(), c.soundOn ? "Room A2" : "Room A3");
        // Set before the finish, because the value is taken as the dialog opens.
        game::SoundManager::soundOn = c.soundOn;
        // Switched on by hand, so the check after closing shows whether the close switched it off.
        mixer->LevelDoneActive(true);
        finish();
        seconds(0.2);
        ASSERT_TRUE(open(DialogIDs::LevelDone));
        // On again in both cases before closing. If the close looked at the present value, the
        // second case would end the moment too.
        game::SoundManager::soundOn = true;
        order->LevelCompletedDialogClosed();
        EXPECT_EQ(mixer->Inputs().levelDoneActive, c.activeAfterClose) << c.soundOn;
        // The second case leaves the moment active, so it is ended by hand.
        mixer->LevelDoneActive(false);
        seconds(1.2);
    }
}

TEST_F(LevelFlowTest, TheLastLevelEndsTheGameAndCanBeLoadedAgainBehindTheMenu) {
    tutorialDone();
    storeState("A1", "Completed");
    storeState("A2", "Active");
    build({"A1", "A2"});
    ASSERT_EQ(loaded(), "Room A2");
    order->ActiveLevelStarted(); // the menu's play
    EXPECT_EQ(order->startedLevelIndex, 1);
    finish();
    // The last room gets a state of its own instead of Completed, and no further room becomes
    // active.
    EXPECT_EQ(storedState("A2"), "FinalFinished");
    EXPECT_TRUE(game::LevelOrder::allLevelsFinished);
    seconds(0.2);
    order->LevelCompletedDialogClosed();
    EXPECT_EQ(store().getInt("gameCompleted"), 1);
    EXPECT_TRUE(open(DialogIDs::AllLevelsCompletedDialog));
    // Past the usual 1 s wait, so a load begun by closing the dialog would have happened by now.
    seconds(1.5);
    EXPECT_EQ(loaded(), "Room A2") << "nothing else is loaded";

    order->LoadFinalLevelAgain();
    seconds(1.1);
    EXPECT_EQ(loaded(), "Room A2");
    EXPECT_TRUE(open(DialogIDs::MainMenu));
    // The request is used up by the load. If it stayed set, later loads would still be taken for a
    // repeat of the final level.
    EXPECT_FALSE(order->loadFinalAgain);
}

TEST_F(LevelFlowTest, AReplayedLevelKeepsTheFrontierAndReturnsToTheMenu) {
    tutorialDone();
    storeState("A1", "Completed");
    storeState("A2", "Active");
    build({"A1", "A2", "A3"});
    order->SpawnLevelByIndex(0, true);
    // False as soon as the replay is chosen, before the room is loaded.
    EXPECT_FALSE(order->isActiveLevelPlaying);
    seconds(1.1);
    EXPECT_EQ(loaded(), "Room A1");
    EXPECT_TRUE(open(DialogIDs::GamePlayMenu));
    finish();
    EXPECT_EQ(storedState("A1"), "Completed");
    EXPECT_EQ(storedState("A2"), "Active");
    // Room A2 was already the active level, and finishing Room A1 again must not move the index
    // past it.
    EXPECT_EQ(order->activeLevelIndex, 1);
    seconds(0.2);
    order->LevelCompletedDialogClosed();
    seconds(1.1);
    // After a replay the active room is loaded again, but behind the main menu, so the player
    // chooses when to go on.
    EXPECT_EQ(loaded(), "Room A2");
    EXPECT_TRUE(open(DialogIDs::MainMenu));
}

TEST_F(LevelFlowTest, RestartReloadsTheLevelAndHomeKeepsItLoaded) {
    tutorialDone();
    build({"A1", "A2"});
    ui->DialogShown(DialogIDs::GamePlayMenu);
    // Room A1 is loaded already, so no time has to pass before the HUD is open.
    order->SpawnLevelByIndex(0, false); // the active level: only the HUD
    EXPECT_TRUE(open(DialogIDs::GamePlayMenu));

    order->ForceRestartLevel();
    seconds(1.1);
    EXPECT_EQ(loaded(), "Room A1");
    EXPECT_EQ(storedState("A1"), "Active");
    EXPECT_TRUE(order->isActiveLevelPlaying);

    order->ExitNotFinishedLevel();
    EXPECT_TRUE(open(DialogIDs::MainMenu));
    EXPECT_FALSE(open(DialogIDs::GamePlayMenu));
    // Time for a load to happen if leaving had begun one. The room stays loaded and Active, ready
    // to be taken up again.
    seconds(1.1);
    EXPECT_EQ(loaded(), "Room A1");
    EXPECT_EQ(storedState("A1"), "Active");
}

TEST_F(LevelFlowTest, ATestLevelPlaysOutsideThePlayOrderAndItsFinishAdvancesNothing) {
    tutorialDone();
    build({"A1", "A2"});
    auto test = makeLevel("A1");
    // Renamed so that its stored state has its own key, "LevelStateRoomATest Room", and cannot
    // overwrite that of Room A1.
    test->levelName = "Test Room";
    test->room = game::Constants::Rooms::None;
    order->testLevels.Add(test);
    ui->DialogShown(DialogIDs::GamePlayMenu);
    // Read beforehand and compared later, so the test does not depend on what a room not yet
    // reached has stored.
    const std::string secondBefore = storedState("A2");
    EXPECT_EQ(order->finalLevels.size(), 2u);
    EXPECT_FALSE(order->FindTestLevel("Room A2")) << "a room of the play order is no test level";

    order->SpawnTestLevel(order->FindTestLevel("Test Room"));
    seconds(1.1);
    EXPECT_EQ(loaded(), "Test Room");
    EXPECT_TRUE(order->IsPlayingTestLevel());
    order->ForceRestartLevel();
    seconds(1.1);
    EXPECT_EQ(loaded(), "Test Room") << "a restart plays the test level again";

    finish();
    EXPECT_EQ(store().getString("LevelStateRoomATest Room", "<none>"), "Completed");
    EXPECT_EQ(storedState("A1"), "Active");
    EXPECT_EQ(storedState("A2"), secondBefore);
    // The index stays at 0, which is why closing the dialog leads to Room A1 and not to Room A2.
    EXPECT_EQ(order->activeLevelIndex, 0);
    seconds(0.2);
    EXPECT_TRUE(open(DialogIDs::LevelDone));

    order->LevelCompletedDialogClosed();
    seconds(1.2);
    EXPECT_EQ(loaded(), "Room A1") << "the active room follows the test level";
    EXPECT_FALSE(order->IsPlayingTestLevel());
}

// Every way out of a room leaves no bar item selected for the next one.
TEST_F(LevelFlowTest, FinishSkipRestartAndHomeDeselectTheBarItem) {
    // The lambdas capture nothing, so they fit a plain function pointer, and each gets the order
    // built for its own case.
    struct Case {
        const char* what;
        void (*leave)(game::LevelOrder&);
    } cases[] = {
        {"finish", [](game::LevelOrder& o) { o.LevelFinishedReaction("Finish level", CompletionType::Normal); }},
        {"skip", [](game::LevelOrder& o) { o.LevelFinishedReaction("Level Skipped", CompletionType::Normal); }},
        {"restart", [](game::LevelOrder& o) { o.RestartLevel(); }},
        {"forced restart", [](game::LevelOrder& o) { o.ForceRestartLevel(); }},
        {"home", [](game::LevelOrder& o) { o.ExitNotFinishedLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorialDone();
        // Added again for each case, because freshInstall() destroys the whole world along with
        // the engine.
        add<game::InteractableObjectEvents>("Events");
        auto* bar = add<game::AssetBar>("Bar");
        build({"A1", "A2"});
        bar->selected = world().createObject("Selected item");
        c.leave(*order);
        // No frame runs between leaving and this check: the item has to be dropped within the call
        // itself.
        EXPECT_FALSE(bar->selected);
        freshInstall();
    }
}

TEST_F(LevelFlowTest, TheWallStandsBeforeANextLevelWhoseRoomsAreNotOnTheDeviceAndNothingOfItLoads) {
    tutorialDone();
    build({"A1", "A2", "A3"});
    // Changed after build(), so Room A1 is loaded normally and only the step to Room A2 meets the
    // wall.
    order->finalLevels[1]->downloadState = SingleLevel::DownloadState::NotDownloaded;
    ui->DialogShown(DialogIDs::GamePlayMenu);
    finish();
    // Progress moves on although the room cannot be loaded. The wall stops the loading, not the
    // saving.
    EXPECT_EQ(order->activeLevelIndex, 1);
    EXPECT_FALSE(order->IsNextLevelsDownlaoded(2)) << "Room A3 is there, but the active Room A2 is not";
    EXPECT_TRUE(packs->DidHitTheWall());
    seconds(0.2);
    order->LevelCompletedDialogClosed();
    seconds(1.1);
    EXPECT_TRUE(open(DialogIDs::LevelFailedToLoadNewDialog));
    EXPECT_TRUE(open(DialogIDs::MainMenu));
    EXPECT_FALSE(open(DialogIDs::GamePlayMenu));
    // The kind of the last load shows whether one was begun for the finished level, which the
    // screens alone would not tell.
    EXPECT_NE(manager->GetCurrentTypeOfLoading(), game::LevelManager::TypeOfLoading::LevelFinished)
        << "Room A2 was loaded behind the wall";
    EXPECT_FALSE(log.contains("failed to load"));
    // The panel has to be gone as well, or it would cover the dialog that explains the stop.
    EXPECT_FALSE(game::LoadingPanel::loadingShown);

    // Once its pack is there, the next play loads it afresh.
    order->finalLevels[1]->downloadState = SingleLevel::DownloadState::Downloaded;
    // The wall is worked out from the download states on each call, so it falls without any event
    // or reload.
    EXPECT_FALSE(packs->DidHitTheWall());
    order->ActiveLevelStarted();
    seconds(1.1);
    EXPECT_EQ(loaded(), "Room A2");
    EXPECT_TRUE(manager->isCurrentlyLoadingLevel) << "Room A2 did not load";
}

TEST_F(LevelFlowTest, AReloadAfterARestoredSaveGivesTheActiveLevelItsIndex) {
    tutorialDone();
    build({"A1", "A2", "A3"});
    ASSERT_EQ(loaded(), "Room A1");
    // Stands in for a restored save that moved the progress while Room A1 was still loaded.
    order->activeLevelIndex = 2;
    order->LoadLevelAfterLoadProgress();
    seconds(1.1);
    ASSERT_EQ(loaded(), "Room A3");
    // The level must learn its place in the order during this load, since it was not reached
    // through the usual advance.
    EXPECT_EQ(manager->singleLevel->levelIndex, 2);
    EXPECT_EQ(order->startedLevelIndex, 2);
}

TEST_F(LevelFlowTest, TheDownloadWallStopsThePlayOfTheActiveLevel) {
    tutorialDone();
    build({"A1", "A2", "A3"});
    order->finalLevels[1]->downloadState = SingleLevel::DownloadState::NotDownloaded;
    order->finalLevels[2]->downloadState = SingleLevel::DownloadState::NotDownloaded;
    EXPECT_FALSE(order->IsNextLevelsDownlaoded(2));
    EXPECT_TRUE(order->IsWallHit());
    order->ActiveLevelStarted();
    // No time passes after ActiveLevelStarted: the wall answers at once, without the 1 s wait of a
    // load.
    EXPECT_TRUE(open(DialogIDs::LevelFailedToLoadNewDialog));
    EXPECT_TRUE(open(DialogIDs::MainMenu));
    EXPECT_TRUE(log.contains("download wall hit at ActiveLevelStarted"));

    order->finalLevels[1]->downloadState = SingleLevel::DownloadState::Downloaded;
    // Room A3 is still not on the device. With Room A1 active, having Room A2 is enough for the
    // wall to fall.
    EXPECT_TRUE(order->IsNextLevelsDownlaoded(2));
    EXPECT_FALSE(packs->DidHitTheWall());
    store().setInt("isDiaryButtonActive", 0);
    // The same missing room that raised the wall above. Only the tutorial flag differs.
    order->finalLevels[1]->downloadState = SingleLevel::DownloadState::NotDownloaded;
    EXPECT_FALSE(packs->DidHitTheWall()) << "no wall before the tutorial room is done";
}

} // namespace
