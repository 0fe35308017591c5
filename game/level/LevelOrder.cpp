/*
 * Keeps the ordered list of levels, decides which one is active, and drives each play from load to
 * finish. At start the levels are loaded if none are set, sorted by the stored order, given their
 * saved states, and the active one is spawned. A finish or skip event then ends the level, moves
 * progress on and shows a dialog, and closing that dialog loads the next level. Two indexes into
 * finalLevels carry the state: activeLevelIndex is where progress stands, startedLevelIndex is
 * what is being played, and isActiveLevelPlaying tells whether a play counts as progress. Test
 * levels live outside that list, in playingTestLevel_.
 */
#include "game/level/LevelOrder.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/hints/HintHandController.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/startup/AddressablesServerController.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/story/StoryController.h"
#include "game/ui/book/BookInterfaceController.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"
#include "game/startup/IconWorkLifecycle.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

constexpr const char* kTag = "LevelOrder";
constexpr const char* kLevelOrderVersionKey = "LevelOrderVersion";
// Doubles as the mark that the tutorial dialog was shown: WaitAndShowLevelDoneDialog sets it to 1,
// and ActiveLevelStarted lets a required update stop play only once it is 1.
constexpr const char* kDiaryButtonKey = "isDiaryButtonActive";
constexpr const char* kTutorialCompletedKey = "TutorialCompleted";
constexpr const char* kGameCompletedKey = "gameCompleted";
constexpr const char* kTutorialRoom = "Room A1";
constexpr float kTutorialDoneMusicBlock = 3.5f; // the tutorial-done moment's own sounds

using State = SingleLevel::LevelState;

void closeAllZoomZones() {
    if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->CloseAllZoomZones(nullptr, true, true);
}

void cameraToDefault() {
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->ReturnToDefault();
}

void setAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

bool isCompletedOrSkipped(State s) { return s == State::Completed || s == State::Skipped; }
// Advance gives these states to the last level in the list. GenerateLevels turns them back into
// Completed or Skipped when the level is no longer last.
bool isFinal(State s) { return s == State::FinalFinished || s == State::FinalSkipped; }

} // namespace

LevelOrder::LevelOrder() { instance = this; }

void LevelOrder::awake() { gameObject()->world().dontDestroyOnLoad(gameObject()); }

// Both paths end in the same sort with loading switched on, so the active level is spawned either
// way. Levels already set skip the asynchronous load, and levelsReady_ goes up before the sort in
// both cases.
void LevelOrder::start() {
    ListenToReactions();
    if (!defaultLevels.Empty()) {
        levelsReady_ = true;
        SortLevelsByOrder(true, false);
        return;
    }
    startRoutine(LoadLevelsAndSort(), "LoadLevels");
}

void LevelOrder::onDestroy() {
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.removeAll(this);
    // A newer LevelOrder may have taken over the instance in its constructor, and destroying the
    // older one must not clear it.
    if (instance.get() == this) instance = nullptr;
}

void LevelOrder::ListenToReactions() {
    ReactionController* bus = ReactionController::instance.get();
    if (listensToReactions_ || !bus) return;
    // Set only once a bus exists, so a call made too early can be repeated, while a second
    // successful call cannot register the handler twice.
    listensToReactions_ = true;
    bus->hint.add(this, &LevelOrder::LevelFinishedReaction);
}

// Entry point for the end of a play. Finish and skip end the level at once; the two aquarium ids
// first wait for their scene and come back here as "Finish level".
void LevelOrder::LevelFinishedReaction(std::string reactionId, CompletionType type) {
    if (type != CompletionType::Normal) return;
    const bool finish = reactionId == "Finish level", skip = reactionId == "Level Skipped";
    const bool aquarium = reactionId == "AquariumDone", aquariumScene = reactionId == "AquariumDoneScene";
    if (!finish && !skip && !aquarium && !aquariumScene) return;
    // The started index is used to read finalLevels just below, so it must be in range unless a
    // test level, which has no place in the list, is being played.
    if (!playingTestLevel_ && (startedLevelIndex < 0 || startedLevelIndex >= static_cast<int>(finalLevels.size()))) {
        engine::Log::error(kTag, "\"" + reactionId + "\" without a level being played");
        return;
    }
    const Level level = playingTestLevel_ ? playingTestLevel_ : finalLevels[static_cast<size_t>(startedLevelIndex)];
    // An event can arrive twice. Without this check a second finish of active level 4 would run
    // Advance again and move activeLevelIndex from 5 to 6, passing a level nobody played.
    if (levelEnded_ || level->HasPlayEnded()) {
        engine::Log::warning(kTag, level->levelName + " has already ended; \"" + reactionId + "\" is ignored");
        return;
    }
    if (aquarium || aquariumScene) {
        LevelDoneDialog::isFirstAnimation = aquarium;
        // Raised before the wait so that other finish events during it are ignored.
        // WaitAndFinishLevel lowers it again just before sending its own event, which would
        // otherwise be rejected too.
        levelEnded_ = true;
        startRoutine(WaitAndFinishLevel(aquarium ? 2.5f : 2.9f), "WaitAndFinishLevel");
        return;
    }
    if (IconWorkLifecycle* icons = IconWorkLifecycle::instance.get()) icons->UserPassedLevelTrigger();
    EndLevel(skip);
}

// Blocks play and hides the zoom close button for the delay, then finishes the level. The blocker
// stays on afterwards and is switched off in WaitAndShowLevelDoneDialog.
engine::Routine LevelOrder::WaitAndFinishLevel(float delay) {
    if (engine::GameObject* blocker = blockGamePlay.get()) blocker->setActive(true);
    setAlpha(closeZoomZone.get(), 0);
    if (InputManager* input = InputManager::instance.get()) input->ForceDisableInputsForDuration(delay);
    co_await engine::WaitSeconds{delay};
    levelEnded_ = false; // the pending finish is this one
    setAlpha(closeZoomZone.get(), 1);
    // Going through the bus lets its other listeners hear the finish as well; the direct call
    // keeps the level from hanging when there is no bus.
    if (ReactionController* bus = ReactionController::instance.get())
        bus->hint.raise("Finish level", CompletionType::Normal);
    else LevelFinishedReaction("Finish level", CompletionType::Normal);
}

// Expects a test level or a valid startedLevelIndex, which LevelFinishedReaction has checked. It
// leaves startedLevelIndex alone, because LevelCompletedDialogClosed still needs to know which
// level ended.
void LevelOrder::EndLevel(bool skipped) {
    levelEnded_ = true;
    const Level level = playingTestLevel_ ? playingTestLevel_ : finalLevels[static_cast<size_t>(startedLevelIndex)];
    LevelDoneDialog::levelIndex = startedLevelIndex;
    ReleasePointerAndSelection();
    if (HintHandController* hand = HintHandController::instance.get()) hand->LevelFinished();
    // A skip does not raise LevelManager::levelFinished, and its dialog waits 0.3 seconds instead
    // of 0.1.
    if (skipped) {
        startRoutine(WaitAndShowLevelDoneDialog(0.3f), "WaitAndShowLevelDoneDialog");
        level->LevelSkipped();
    } else {
        LevelManager::levelFinished.raise();
        level->LevelCompleted();
        startRoutine(WaitAndShowLevelDoneDialog(0.1f), "WaitAndShowLevelDoneDialog");
    }
    // A test level is not part of the list, so ending one must not move the player's progress.
    if (!playingTestLevel_) Advance(skipped);
    if (LiveOpsController* liveOps = LiveOpsController::instance.get()) liveOps->LevelFinished();
    settingsStore().save();
}

// Moves progress after a level ends. With ten levels, finishing active level 4 makes level 5
// active; finishing level 9 leaves the index at 9 and gives that level a final state, since
// nothing follows it.
void LevelOrder::Advance(bool skipped) {
    const int count = static_cast<int>(finalLevels.size());
    if (isActiveLevelPlaying) {
        if (activeLevelIndex < 0 || activeLevelIndex >= count) return;
        Level& active = finalLevels[static_cast<size_t>(activeLevelIndex)];
        if (IsLastIndex(activeLevelIndex)) {
            allLevelsFinished = true;
            if (skipped) active->SetLevelFinalSkipped();
            else active->SetLevelFinalFinished();
        } else {
            ++activeLevelIndex;
            finalLevels[static_cast<size_t>(activeLevelIndex)]->SetLevelActive();
        }
    } else if (!IsLastIndex(startedLevelIndex) && startedLevelIndex + 1 < count) {
        // Here an earlier level was replayed. The one after it is activated only if it has not
        // been passed, so replaying level 2 does not reopen a completed level 3, and
        // activeLevelIndex stays put.
        finalLevels[static_cast<size_t>(startedLevelIndex + 1)]->SetLevelActiveIfNotPassed();
    }
}

void LevelOrder::ReleasePointerAndSelection() {
    if (InputManager* input = InputManager::instance.get()) input->ForceRelease();
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(false, true);
}

// Clears the view, waits, then shows either the tutorial dialog or the usual level-done one. The
// hint and tutorial switches are put back here so the next level starts without leftovers of this
// one.
engine::Routine LevelOrder::WaitAndShowLevelDoneDialog(float wait) {
    closeAllZoomZones();
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->ResetCameraPositionAndZoomToMiddle();
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(wait);
    co_await engine::WaitSeconds{wait};
    UIManager::Close(DialogIDs::GamePlayMenu);
    GameplayScreen::tutorialEnabled = true;
    Constants::tutorialActive = false;
    if (HintHandController* hand = HintHandController::instance.get()) hand->AllowHint();
    if (engine::GameObject* blocker = blockGamePlay.get()) blocker->setActive(false);
    LevelManager* manager = Manager();
    // The manager still holds the finished level at this point, because the next one is loaded
    // only after the dialog is closed.
    const bool tutorialRoom = manager && manager->singleLevel && manager->singleLevel->levelName == kTutorialRoom;
    engine::SettingsStore& store = settingsStore();
    // Remembered at show time, since the player can change the sound setting before
    // LevelCompletedDialogClosed decides whether the mixer has to be released.
    levelDoneSoundWasOn_ = SoundManager::soundOn;
    // True only in the tutorial room while the key is not yet 1. Key 0 in that room gives !(false
    // || false), so the tutorial dialog is shown; key 1, or any other room, gives the ordinary
    // dialog.
    levelDoneShowedTutorial_ = !(store.getInt(kDiaryButtonKey, 0) == 1 || !tutorialRoom);
    if (!levelDoneShowedTutorial_) {
        UIManager::Show(LevelDoneDialogId());
    } else {
        store.setInt(kDiaryButtonKey, 1);
        // The tutorial's end is shown here once; the level-done dialogs and the opening read this key.
        store.setString(kTutorialCompletedKey, "aaa");
        store.save();
        UIManager::Show(DialogIDs::TutorialCompleteDialog);
        if (MixerController* mixer = MixerController::instance.get()) mixer->BlockMusicForSeconds(kTutorialDoneMusicBlock);
        if (GameServicesController* services = GameServicesController::instance.get()) services->TutorialCompleted();
    }
}

DialogIDs LevelOrder::LevelDoneDialogId() const {
    // The battle pass's variant while the pass is on and the scene has it.
    if (Constants::battlePassEnabled && gameObject()->world().findObjectOfType<BattlepassLevelDoneDialog>(true))
        return DialogIDs::LevelDoneBattlePass;
    return DialogIDs::LevelDone;
}

// Undoes what the level-done moment set up, then either ends the game or goes on to the active
// level. Both remembered flags are used first and cleared after, ready for the next level.
void LevelOrder::LevelCompletedDialogClosed() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->ExitedLevel();
    if (levelDoneShowedTutorial_ || levelDoneSoundWasOn_)
        if (MixerController* mixer = MixerController::instance.get()) mixer->LevelDoneActive(false);
    levelDoneShowedTutorial_ = levelDoneSoundWasOn_ = false;
    LevelDoneDialog::showTutorialFinished = false;
    // All three possible dialogs are closed, so there is no need to work out again which one was
    // chosen when the level ended.
    UIManager::Close(DialogIDs::LevelDone);
    UIManager::Close(DialogIDs::TutorialCompleteDialog);
    UIManager::Close(DialogIDs::LevelDoneBattlePass);
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->LevelFinishedReaction();
    cameraToDefault();
    // startedLevelIndex still names the level that just ended, so this has to be tested before it
    // is overwritten below. After the last level no further load is scheduled.
    if (IsLastIndex(startedLevelIndex)) {
        settingsStore().setInt(kGameCompletedKey, 1);
        settingsStore().save();
        UIManager::Show(DialogIDs::AllLevelsCompletedDialog);
        return;
    }
    // Play goes on from the active level, not from the neighbour of the one just played: after a
    // replay of level 2 with level 7 active, level 7 is loaded.
    startedLevelIndex = activeLevelIndex;
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
    invoke("WaitAndLoadNewLevel", 1.0f);
}

// Runs a second after the loading panel appears, called by name from LevelCompletedDialogClosed
// and LoadFinalLevelAgain. It reads activeLevelIndex when it runs, not when it was scheduled.
void LevelOrder::WaitAndLoadNewLevel() {
    LevelManager* manager = Manager();
    if (!manager || activeLevelIndex < 0 || activeLevelIndex >= static_cast<int>(finalLevels.size())) {
        engine::Log::error(kTag, "no level manager or active level to load the next level");
        return;
    }
    // The old level has to go before singleLevel is replaced, as the manager would otherwise have
    // lost track of which one to destroy.
    if (manager->singleLevel) manager->DestroyCurrent();
    manager->singleLevel = finalLevels[static_cast<size_t>(activeLevelIndex)];
    manager->singleLevel->levelIndex = activeLevelIndex;
    levelText = "Level " + std::to_string(activeLevelIndex + 1);
    // The download wall stands before the next level starts: nothing of a
    // level whose rooms are not on the device is loaded, and the play after
    // the download loads it afresh.
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    if (isActiveLevelPlaying && !loadFinalAgain && packs && packs->DidHitTheWall()) {
        // singleLevel already points to the active level although it was not loaded.
        // ActiveLevelStarted would see no difference and skip the load, so this flag forces it
        // once the wall is gone.
        Constants::forceLoadLevel = true;
        packs->LevelsLoadedWallHit("ActiveLevelStarted");
        if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
        return;
    }
    manager->LoadLevel(LevelManager::TypeOfLoading::LevelFinished);
    LevelRunStarted();
    // After a replay the active level is loaded behind the main menu but not started, leaving the
    // choice to the player.
    if (!isActiveLevelPlaying) {
        UIManager::Show(DialogIDs::MainMenu);
    } else if (loadFinalAgain) {
        // Used for one load only; left on, it would let later levels pass the download check
        // above.
        loadFinalAgain = false;
        UIManager::Show(DialogIDs::MainMenu);
    } else {
        ActiveLevelStarted();
        UIManager::Show(DialogIDs::GamePlayMenu);
    }
}

void LevelOrder::PlayMenuLoadAnimation() {
    if (engine::Animator* camera = cameraAnimator.get()) camera->setTrigger("Load");
    if (engine::Animator* section = playSectionAnimator.get()) {
        section->setTrigger("Load");
        section->play("Load", -1, 0);
    }
}

// Starts the active level, unless missing downloads or a required update stand in the way. The
// level is loaded again only if the manager holds another one or forceLoadLevel is set; otherwise
// the one already there is played.
void LevelOrder::ActiveLevelStarted() {
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    const bool wall = packs && packs->DidHitTheWall();
    // A required update does not stop a player who is still before the end of the tutorial,
    // because the key is not 1 until then.
    const bool update = Constants::needToUpdate && settingsStore().getInt(kDiaryButtonKey, 0) == 1;
    if (wall || update) {
        if (packs) packs->LevelsLoadedWallHit("ActiveLevelStarted");
        else UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
        return;
    }
    if (finalLevels.empty()) {
        engine::Log::error(kTag, "no level to play");
        return;
    }
    // The empty check above must come first, since clamp needs an upper bound that is not below
    // zero. With ten levels an index of 12 becomes 9.
    activeLevelIndex = std::clamp(activeLevelIndex, 0, static_cast<int>(finalLevels.size()) - 1);
    cameraToDefault();
    PlayMenuLoadAnimation();
    LevelManager* manager = Manager();
    const Level& active = finalLevels[static_cast<size_t>(activeLevelIndex)];
    if (manager && manager->singleLevel) {
        const bool other = manager->singleLevel != active;
        if (other || Constants::forceLoadLevel) {
            // Consumed here so that the forced load happens once and not at every later start.
            Constants::forceLoadLevel = false;
            if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
            invoke("WaitAndSpawnActive", 1.0f);
        }
    }
    isActiveLevelPlaying = true;
    startedLevelIndex = activeLevelIndex;
    LevelRunStarted();
    active->LevelStarted();
}

// Takes activeLevelIndex at the time it runs, so a change made during the one-second delay is
// respected.
void LevelOrder::WaitAndSpawnActive() {
    isActiveLevelPlaying = true;
    startedLevelIndex = activeLevelIndex;
    SpawnActive(true);
    LevelRunStarted();
}

// Starts any level of the list. With level 7 active, asking for 3 loads it as a replay, asking for
// 7 only swaps the menus because it is already in place, and asking for 7 with forceLoad loads it
// afresh.
void LevelOrder::SpawnLevelByIndex(int index, bool forceLoad) {
    if (index < 0 || index >= static_cast<int>(finalLevels.size())) {
        engine::Log::error(kTag, "no level at index " + std::to_string(index));
        return;
    }
    startedLevelIndex = index;
    // Decides what the end of this play does: true lets Advance move progress on, false treats it
    // as a replay.
    isActiveLevelPlaying = index == activeLevelIndex;
    if (index != activeLevelIndex || forceLoad) {
        if (!Manager()) {
            engine::Log::error(kTag, "no level manager to start level " + std::to_string(index));
            return;
        }
        cameraToDefault();
        if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
        startRoutine(SpawnByIndexAfterDelay(index), "SpawnByIndex");
        return;
    }
    UIManager::Close(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::GamePlayMenu);
}

// Shared by list and test levels; index is -1 for a test level. Without a manager it returns false
// before touching the menus or the current level.
bool LevelOrder::LoadChosenLevel(const Level& level, int index) {
    LevelManager* manager = Manager();
    if (!manager) return false;
    UIManager::Close(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::GamePlayMenu);
    if (manager->singleLevel) manager->DestroyCurrent();
    manager->singleLevel = level;
    level->levelIndex = index;
    manager->LoadLevel(LevelManager::TypeOfLoading::ChooseLevel);
    return true;
}

engine::Routine LevelOrder::SpawnByIndexAfterDelay(int index) {
    co_await engine::WaitSeconds{1.0f};
    // A failed load ends the routine here, so levelText and the run state keep their old values.
    if (!LoadChosenLevel(finalLevels[static_cast<size_t>(index)], index)) co_return;
    levelText = "Level " + std::to_string(index + 1);
    LevelRunStarted();
    finalLevels[static_cast<size_t>(index)]->LevelStarted();
}

// Entries may be null and are passed over. The first level with a matching name wins, and an
// unknown name gives nullptr.
LevelOrder::Level LevelOrder::FindTestLevel(const std::string& levelName) const {
    for (const Level& level : testLevels)
        if (level && level->levelName == levelName) return level;
    return nullptr;
}

void LevelOrder::SpawnTestLevel(const Level& level) {
    if (!level) return;
    if (!Manager()) {
        engine::Log::error(kTag, "no level manager to start " + level->levelName);
        return;
    }
    cameraToDefault();
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
    startRoutine(SpawnTestAfterDelay(level), "SpawnByIndex");
}

// The level is taken by value because the routine outlives the call that started it.
// ForceRestartLevel passes playingTestLevel_ itself, and a reference would follow any change to
// that field during the wait.
engine::Routine LevelOrder::SpawnTestAfterDelay(Level level) {
    co_await engine::WaitSeconds{1.0f};
    if (!LoadChosenLevel(level, -1)) co_return;
    levelText = level->levelName;
    LevelRunStarted();
    playingTestLevel_ = level;
    // Being off, it makes ExitNotFinishedLevel take the path that brings the active level back in
    // place of the test level.
    isActiveLevelPlaying = false;
    level->LevelStarted();
}

// Puts the active index on the last level, 9 of ten, and reuses the normal next-level load. The
// loadFinalAgain flag makes that load skip the download check and end in the main menu.
void LevelOrder::LoadFinalLevelAgain() {
    if (finalLevels.empty()) return;
    loadFinalAgain = true;
    isActiveLevelPlaying = true;
    activeLevelIndex = static_cast<int>(finalLevels.size()) - 1;
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
    invoke("WaitAndLoadNewLevel", 1.0f);
}

void LevelOrder::ForceRestartLevel() {
    closeAllZoomZones();
    ReleasePointerAndSelection();
    if (playingTestLevel_) {
        SpawnTestLevel(playingTestLevel_);
        return;
    }
    // The load must be forced: when the started level is also the active one, an unforced call
    // would only swap menus and leave the level as it was.
    SpawnLevelByIndex(startedLevelIndex, true);
}

// Unlike ForceRestartLevel, this marks the restart in Constants and tells the level about it
// before it is loaded again.
void LevelOrder::RestartLevel() {
    Constants::level_restarted = true;
    closeAllZoomZones();
    ReleasePointerAndSelection();
    if (startedLevelIndex >= 0 && startedLevelIndex < static_cast<int>(finalLevels.size()))
        finalLevels[static_cast<size_t>(startedLevelIndex)]->LevelRestarted();
    SpawnLevelByIndex(startedLevelIndex, true);
}

// Leaves a level before its end. It does nothing while the player is holding something, so an
// object is not dropped in mid-drag.
void LevelOrder::ExitNotFinishedLevel() {
    if (InputManager* input = InputManager::instance.get(); input && input->isHoldingSomething()) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->ExitedLevel();
    closeAllZoomZones();
    ReleasePointerAndSelection();
    cameraToDefault();
    if (LevelManager* manager = Manager(); manager && manager->singleLevel) manager->singleLevel->LevelExited();
    // A replay or test level has to be replaced by the active level, which happens a second later.
    // When the active level itself is left, it stays loaded and only the menus change.
    if (!isActiveLevelPlaying) {
        invoke("WaitAndLoadWhenExit", 1.0f);
        return;
    }
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    if (BookInterfaceController* book = BookInterfaceController::instance.get()) book->ForceMainScreen();
}

// Returns to the main menu and puts the active level back, with both indexes equal again, so the
// next finish counts as progress.
void LevelOrder::WaitAndLoadWhenExit() {
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    if (BookInterfaceController* book = BookInterfaceController::instance.get()) book->ShowPage(0);
    isActiveLevelPlaying = true;
    startedLevelIndex = activeLevelIndex;
    LevelManager* manager = Manager();
    if (!manager || finalLevels.empty()) return;
    if (manager->singleLevel) manager->DestroyCurrent();
    manager->singleLevel = finalLevels[static_cast<size_t>(activeLevelIndex)];
    manager->LoadLevel(LevelManager::TypeOfLoading::Entry);
    levelText = "Level " + std::to_string(activeLevelIndex + 1);
    LevelRunStarted();
}

void LevelOrder::LoadLevelAfterLoadProgress() {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
    invoke("WaitAndSpawnActive", 1.0f);
}

void LevelOrder::NextLevel() {
    if (finalLevels.empty()) return;
    int index = startedLevelIndex + 1;
    // Steps from the started level, not the active one, and wraps around: with ten levels, 9 is
    // followed by 0.
    if (index >= static_cast<int>(finalLevels.size())) index = 0;
    SpawnLevelByIndex(index, true);
}

void LevelOrder::PreviousLevel() {
    if (finalLevels.empty()) return;
    int index = startedLevelIndex - 1;
    // Wraps the other way: with ten levels, stepping back from 0 gives 9.
    if (index < 0) index = static_cast<int>(finalLevels.size()) - 1;
    SpawnLevelByIndex(index, true);
}

// Tells whether enough levels are on the device for the next n plays, counting the active one.
// With ten levels, level 6 active and n of 5, only four remain, so the active level and three
// available locked ones are enough.
bool LevelOrder::IsNextLevelsDownlaoded(int n) const {
    const int count = static_cast<int>(finalLevels.size());
    // The active level itself must be on the device before any count.
    if (activeLevelIndex >= 0 && activeLevelIndex < count && !finalLevels[static_cast<size_t>(activeLevelIndex)]->IsAvailable())
        return false;
    // With nothing locked there is no later level left to wait for.
    if (FirstLockedIndex() < 0) return true;
    int available = 1; // the active level
    for (const Level& level : finalLevels)
        if (level->levelState == State::Locked && level->IsAvailable()) ++available;
    // Stays 0 if no level is active or final, which makes the whole list count as still to be
    // played.
    int frontier = 0;
    for (int i = 0; i < count; ++i) {
        State st = finalLevels[static_cast<size_t>(i)]->levelState;
        if (st == State::Active || isFinal(st)) {
            frontier = i;
            break;
        }
    }
    // The smaller value keeps the request from exceeding what is left at the end of the list,
    // where n levels could never be reached.
    return available >= std::min(n, count - frontier);
}

// The wall is hit when at most one locked level is available and others are still missing. Five
// locked with one available is a hit; five with two is not, and neither is a single locked level
// that is available.
bool LevelOrder::IsWallHit() const {
    int locked = 0, available = 0;
    for (const Level& level : finalLevels) {
        if (level->levelState != State::Locked) continue;
        ++locked;
        if (level->IsAvailable()) ++available;
    }
    return locked > 0 && available <= 1 && available < locked;
}

engine::Routine LevelOrder::LoadLevelsAndSort() {
    if (levelList.empty()) engine::Log::error(kTag, "no level list is set");
    else co_await LevelAssets::LoadLevelList(levelList.address, defaultLevels, &testLevels);
    if (defaultLevels.Empty()) engine::Log::error(kTag, "the level list has no levels; nothing can be played");
    // Raised only after the load, so an order fetched in the meantime does not sort an empty list.
    // It is raised after a failed load as well, and the sort then runs on what there is.
    levelsReady_ = true;
    SortLevelsByOrder(true, false);
}

// --- building the list -------------------------------------------------------------

void LevelOrder::FetchLevelOrderCompleted(bool forceFetch) {
    if (!levelsReady_) {
        engine::Log::info(kTag, "level order arrived before the levels; the first build reads it");
        return;
    }
    // The false keeps a late order from reloading the level on screen; only the list, the states
    // and the indexes are rebuilt.
    SortLevelsByOrder(false, forceFetch);
}

// A failed fetch still rebuilds from the stored order, which also runs the download check without
// the delay used at start.
void LevelOrder::FetchLevelOrderFailed(bool forceFetch) {
    if (!levelsReady_) return;
    SortLevelsByOrder(false, forceFetch);
}

// Falls back to the present order of defaultLevels when nothing is stored or the text cannot be
// parsed. Since each sort rewrites defaultLevels, that is the order of the last build, or the
// loaded one before the first.
LevelsOrderList LevelOrder::ReadStoredOrder() const {
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(Constants::defaultLevelOrderVersion)) {
        std::string text = store.getString(Constants::defaultLevelOrderVersion);
        if (auto stored = LevelsOrderList::Parse(text)) return *stored;
        engine::Log::error(kTag, "stored level order cannot be read; the editor order is used: " + text.substr(0, 80));
    }
    LevelsOrderList editorOrder;
    for (const Level& level : defaultLevels) editorOrder.levelNames.push_back(level->levelName);
    return editorOrder;
}

LevelsOrderList LevelOrder::ReadStoredBlackList() const {
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(Constants::defaultLevelBlackList)) {
        std::string text = store.getString(Constants::defaultLevelBlackList);
        if (auto stored = LevelsOrderList::Parse(text)) return *stored;
        engine::Log::error(kTag, "stored black list cannot be read; no level is left out: " + text.substr(0, 80));
    }
    return LevelsOrderList();
}

// Rebuilds defaultLevels from the stored order and black list. With levels A, B, C, D, black list
// C and order D, A, X, D, the result is D, A, B: X is unknown, the second D is skipped, and B is
// appended because the order does not name it.
void LevelOrder::SortLevelsByOrder(bool loadLevelAfterGenerate, bool forceFetch) {
    LevelsOrderList order = ReadStoredOrder();
    LevelsOrderList blackList = ReadStoredBlackList();

    engine::SettingsStore& store = settingsStore();
    store.setString(kLevelOrderVersionKey, order.lvlOrderVersion);
    levelOrderName = order.lvlOrderVersion;
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->SetUserProperty("level_order_name", order.lvlOrderVersion);

    tempOrderLevels.clear();
    std::vector<Level> removed;
    for (const Level& level : defaultLevels)
        (blackList.Contains(level->levelName) ? removed : tempOrderLevels).push_back(level);
    // A black list naming every level would leave the game with nothing to play, so it is dropped
    // as a whole rather than applied in part.
    if (tempOrderLevels.empty() && !removed.empty()) {
        engine::Log::error(kTag, "the black list would leave no level to play; it is ignored");
        tempOrderLevels = std::move(removed);
        removed.clear();
    }
    for (const Level& level : removed) engine::Log::error(kTag, "black-listed level left out: " + level->levelName);

    std::vector<Level> ordered;
    // Levels are matched by name, so of two levels sharing a name only the first is kept.
    std::set<std::string> placed;
    for (const std::string& name : order.levelNames) {
        if (placed.count(name)) {
            engine::Log::warning(kTag, "the level order names " + name + " more than once; it is played once");
            continue;
        }
        auto it = std::find_if(tempOrderLevels.begin(), tempOrderLevels.end(),
                               [&](const Level& l) { return l->levelName == name; });
        // The order may name levels that are black-listed or not in this list; they are passed
        // over.
        if (it == tempOrderLevels.end()) continue;
        ordered.push_back(*it);
        placed.insert(name);
    }
    bool appended = false;
    for (const Level& level : tempOrderLevels) {
        if (placed.count(level->levelName)) continue;
        ordered.push_back(level);
        placed.insert(level->levelName);
        appended = true;
    }

    defaultLevels.Clear();
    for (Level& level : ordered) defaultLevels.Add(std::move(level));
    // Written only when a level was missing from the order, so that the next read names it too. It
    // must follow the refill, because GetDefaultLevelOrder reads defaultLevels.
    if (appended) store.setString(Constants::defaultLevelOrderVersion, GetDefaultLevelOrder());

    GenerateLevels(loadLevelAfterGenerate, forceFetch);
}

// Loads each level's saved state, repairs states that contradict each other, and picks the active
// level. finalLevels keeps the play order; the state-sorted copy serves only to number levels for
// events.
void LevelOrder::GenerateLevels(bool loadLevelAfterGenerate, bool forceFetch) {
    // The level started last keeps being the started one, wherever the new order puts it.
    const Level started = startedLevelIndex >= 0 && startedLevelIndex < static_cast<int>(finalLevels.size())
                              ? finalLevels[static_cast<size_t>(startedLevelIndex)]
                              : nullptr;
    finalLevels.clear();
    for (const Level& level : defaultLevels) {
        level->LoadLevelState();
        level->LoadDownloadState();
        if (unlockAllLevels) level->levelState = State::Completed;
    }

    // Progress relies on a single Active level. The first in play order keeps the state and later
    // ones are locked again.
    bool seenActive = false;
    for (const Level& level : defaultLevels) {
        if (level->levelState != State::Active) continue;
        if (!seenActive) {
            seenActive = true;
            continue;
        }
        engine::Log::warning(kTag, "a second Active level is locked: " + level->levelName);
        level->SetLevelState(State::Locked);
    }

    // The state-sorted sequence numbers the levels for analytics.
    std::vector<Level> sorted;
    Level active;
    for (const Level& level : defaultLevels)
        if (isCompletedOrSkipped(level->levelState)) sorted.push_back(level);
    for (const Level& level : defaultLevels) {
        if (level->levelState != State::Active) continue;
        sorted.push_back(level);
        active = level;
        break;
    }
    Level last = defaultLevels.Empty() ? nullptr : defaultLevels.levels().back();
    for (const Level& level : defaultLevels) {
        if (!isFinal(level->levelState)) continue;
        sorted.push_back(level);
        // A final state is valid only in last place, and there the level becomes the active one.
        // If two levels were added behind a finished level 9, it turns Completed and the first
        // locked level, 10, is taken as active further down.
        if (level == last) {
            active = level;
            break;
        }
        // Levels were added behind it since it was finished.
        level->SetLevelState(level->levelState == State::FinalFinished ? State::Completed : State::Skipped);
    }
    for (const Level& level : defaultLevels)
        if (level->levelState == State::Locked) sorted.push_back(level);

    EnableLevelsDownloadCheck(loadLevelAfterGenerate, forceFetch);
    // These numbers differ from list positions. For A locked, B completed, C active, the sequence
    // is B, C, A, so B gets 0, C gets 1 and A gets 2.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->levelIndexForEvents = static_cast<int>(i);

    finalLevels = defaultLevels.levels();
    // If the started level moved from place 3 to 5, the index follows it to 5, so a finish event
    // arriving after the rebuild still ends the right level.
    if (started) {
        if (const int at = IndexOf(started.get()); at >= 0) startedLevelIndex = at;
        else engine::Log::warning(kTag, started->levelName + " is no longer in the level list; its index stays");
    }
    // When false, the index below is only a choice; ContinueLoading later gives that level the
    // Active state.
    foundActive = active != nullptr;
    if (active) {
        activeLevelIndex = IndexOf(active.get());
    } else if (int locked = FirstLockedIndex(); locked >= 0) {
        activeLevelIndex = locked;
    } else {
        // Every level is passed, so the old index is kept within range. The inner max keeps the
        // bounds valid for an empty list, where size minus one would be -1.
        activeLevelIndex = std::clamp(activeLevelIndex, 0, std::max(0, static_cast<int>(finalLevels.size()) - 1));
    }

    stopRoutine("LevelsSorted");
    startRoutine(LevelsSorted(), "LevelsSorted");
    settingsStore().save();
    if (loadLevelAfterGenerate) ContinueLoading();
}

engine::Routine LevelOrder::LevelsSorted() {
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->FinalLevelsGeneratedCor();
    co_return;
}

std::string LevelOrder::GetDefaultLevelOrder() const {
    LevelsOrderList list;
    for (const Level& level : defaultLevels) list.levelNames.push_back(level->levelName);
    return list.GetJson();
}

std::string LevelOrder::GetEmptyBlackList() const { return LevelsOrderList().GetJson(); }

std::string LevelOrder::GetLevelOrderVersion() const {
    return settingsStore().getString(kLevelOrderVersionKey, LevelsOrderList::kDefaultVersion);
}

// Last step of a build that loads. If no level was active, the first locked one is activated and
// saved before the spawn; with none locked, the index chosen by GenerateLevels stands.
void LevelOrder::ContinueLoading() {
    if (!foundActive) {
        foundActive = true;
        if (int locked = FirstLockedIndex(); locked >= 0) {
            activeLevelIndex = locked;
            finalLevels[static_cast<size_t>(locked)]->SetLevelActive();
            settingsStore().save();
        }
    }
    loadFromScene = false;
    SpawnActiveLevel();
}

void LevelOrder::SpawnActiveLevel() { SpawnActive(false); }

// Replaces the manager's level with the active one. An index outside the list is logged and pulled
// back into range, which needs the list to be non-empty, hence the order of the checks.
void LevelOrder::SpawnActive(bool setIndex) {
    LevelManager* manager = Manager();
    if (!manager) {
        engine::Log::error(kTag, "no level manager to load the active level");
        return;
    }
    if (finalLevels.empty()) {
        engine::Log::error(kTag, "no level to load");
        return;
    }
    if (activeLevelIndex < 0 || activeLevelIndex >= static_cast<int>(finalLevels.size())) {
        engine::Log::error(kTag, "active level index " + std::to_string(activeLevelIndex) + " is outside the list");
        activeLevelIndex = std::clamp(activeLevelIndex, 0, static_cast<int>(finalLevels.size()) - 1);
    }
    if (manager->singleLevel) manager->DestroyCurrent();
    manager->singleLevel = finalLevels[static_cast<size_t>(activeLevelIndex)];
    if (setIndex) manager->singleLevel->levelIndex = activeLevelIndex;
    manager->LoadLevel(LevelManager::TypeOfLoading::FromScene);
    levelText = "Level " + std::to_string(activeLevelIndex + 1);
}

// On a first start, before any order was ever fetched, the check waits five seconds to give the
// remote order time to arrive. A rebuild after a fetch passes false and checks at once.
void LevelOrder::EnableLevelsDownloadCheck(bool checkOnlineLevels, bool forceFetch) {
    if (checkOnlineLevels && !forceFetch && !settingsStore().hasKey(Constants::levelOrderFetchedVersion)) {
        invoke("CheckOnlineLevelsIfNotLoadedFromRemote", 5.0f);
        return;
    }
    CheckOnlineLevelsIfNotLoadedFromRemote();
}

void LevelOrder::CheckOnlineLevelsIfNotLoadedFromRemote() {
    // Rebuilds can follow each other closely; stopping the earlier run keeps a single check going.
    stopRoutine("CheckAllLevelsDownloadState");
    startRoutine(CheckAllLevelsDownloadState(), "CheckAllLevelsDownloadState");
}

engine::Routine LevelOrder::CheckAllLevelsDownloadState() {
    while (AddressablesServerController::waitUntilCatalogIsLoaded()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

// --- queries ------------------------------------------------------------------------------

LevelManager* LevelOrder::Manager() const {
    // The manager set on this object comes before the global instance. The result can still be
    // null, so callers test it.
    if (LevelManager* m = levelManager.get()) return m;
    return LevelManager::instance.get();
}

// Compares the objects themselves, unlike GetCurrentLevelIndexNew, which goes by name.
int LevelOrder::IndexOf(const SingleLevel* level) const {
    for (size_t i = 0; i < finalLevels.size(); ++i)
        if (finalLevels[i].get() == level) return static_cast<int>(i);
    return -1;
}

int LevelOrder::FirstLockedIndex() const {
    for (size_t i = 0; i < finalLevels.size(); ++i)
        if (finalLevels[i]->levelState == State::Locked) return static_cast<int>(i);
    return -1;
}

// Returns the level's number for events, not its place in the list, and -1 for a null or unknown
// level.
int LevelOrder::GetCurrentLevelIndexNew(const SingleLevel* level) const {
    if (!level) return -1;
    for (const Level& l : finalLevels)
        if (l->levelName == level->levelName) return l->levelIndexForEvents;
    return -1;
}

SingleLevel::LevelState LevelOrder::GetLevelState(int index) const {
    // An index outside the list reads as Locked, so callers need no range check of their own.
    if (index < 0 || index >= static_cast<int>(finalLevels.size())) return State::Locked;
    return finalLevels[static_cast<size_t>(index)]->levelState;
}

std::string LevelOrder::GetLevelname(int index) const {
    if (index < 0 || index >= static_cast<int>(finalLevels.size())) return {};
    return finalLevels[static_cast<size_t>(index)]->levelName;
}

LevelOrder::Level LevelOrder::GetNextDefaultSingleLevel(const SingleLevel* level) const {
    int i = defaultLevels.IndexOf(level);
    if (i < 0) return nullptr;
    // Wraps to the start: with ten levels, 9 gives 10 % 10, which is 0. The length cannot be zero
    // here because the level was found.
    return defaultLevels.Get((i + 1) % defaultLevels.Length());
}

LevelOrder::Level LevelOrder::GetPreviousDefaultSingleLevel(const SingleLevel* level) const {
    int i = defaultLevels.IndexOf(level);
    if (i < 0) return nullptr;
    // Adding the length before the subtraction keeps the value from going negative: with ten
    // levels, 0 gives 9 % 10, which is 9.
    return defaultLevels.Get((i + defaultLevels.Length() - 1) % defaultLevels.Length());
}

// Strict: one Skipped level, or one in a final state, makes this false. AreAllLevelsDone accepts
// those.
bool LevelOrder::AreAllLevelsCompleted() const {
    if (defaultLevels.Empty()) return false;
    return std::all_of(defaultLevels.begin(), defaultLevels.end(),
                       [](const Level& l) { return l->levelState == State::Completed; });
}

bool LevelOrder::AreAllLevelsDone() const {
    if (finalLevels.empty()) return false;
    return std::none_of(finalLevels.begin(), finalLevels.end(), [](const Level& l) {
        return l->levelState == State::Locked || l->levelState == State::Active;
    });
}

// Final states are not counted, so ten levels with nine completed and the last one FinalFinished
// give 9.
int LevelOrder::CountCompletedLevels() const {
    return static_cast<int>(std::count_if(finalLevels.begin(), finalLevels.end(),
                                          [](const Level& l) { return isCompletedOrSkipped(l->levelState); }));
}

// One-based for display; 0 means that no level uses the room, since the search then returns -1.
int LevelOrder::ReturnLevelIndex(Constants::Rooms room) const { return GetCurrentLevelIndexForEvidence(room) + 1; }

int LevelOrder::GetCurrentLevelIndexForEvidence(Constants::Rooms room) const {
    for (size_t i = 0; i < finalLevels.size(); ++i)
        if (finalLevels[i]->room == room) return static_cast<int>(i);
    return -1;
}

// A result of 0 can mean the first level or that none is active or final.
int LevelOrder::GetIndexOfActiveLevel() const {
    for (size_t i = 0; i < finalLevels.size(); ++i) {
        State s = finalLevels[i]->levelState;
        if (s == State::Active || isFinal(s)) return static_cast<int>(i);
    }
    return 0;
}

// --- progress -------------------------------------------------------------------------------

void LevelOrder::ResetLevelProgress() {
    // Comes before the empty check, so the story is reset even when there are no levels.
    if (StoryController* story = StoryController::instance.get()) story->ResetStoryProgress();
    if (finalLevels.empty()) {
        engine::Log::error(kTag, "no levels to reset");
        return;
    }
    for (size_t i = 0; i < finalLevels.size(); ++i) {
        finalLevels[i]->ClearLevelsState();
        finalLevels[i]->SetLevelState(i == 0 ? State::Active : State::Locked);
    }
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->EnableTutorialBtn();
    // Rebuilding with loading on picks the first level as active and spawns it. The menu and level
    // list are refreshed afterwards because they should show the new state.
    GenerateLevels(true, false);
    if (MainMenuScreen* menu = MainMenuScreen::instance.get()) menu->RefreshLevelNameLoad();
    if (ChooseLevelDialog* list = ChooseLevelDialog::instance.get()) list->UserResetLevels();
}

// Writes the state fields directly and does not move activeLevelIndex; that follows at the next
// GenerateLevels.
void LevelOrder::LockAllLevelsAfterFirst() {
    for (size_t i = 0; i < finalLevels.size(); ++i)
        finalLevels[i]->levelState = i == 0 ? State::Active : State::Locked;
}

void LevelOrder::UnLockAllLevels() {
    ChooseLevelDialog::levelsDidChange = true;
    engine::Log::info(kTag, "<color=white>UNLOCK ALL LEVELS</color>");
    // The last level keeps its state: with ten levels, 0 to 8 become Completed and 9 is untouched.
    // A list of one or none is left as it is.
    for (int i = 0; i + 1 < defaultLevels.Length(); ++i) defaultLevels.Get(i)->levelState = State::Completed;
}

// Closes the settings dialog only; the reset itself is done by ResetLevelProgress.
void LevelOrder::SteamResetProgressHelperFunction() { UIManager::Close(DialogIDs::MainSettings); }

} // namespace game
