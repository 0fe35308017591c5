#pragma once
// The one level list of the game. At start it loads the level assets named by
// `levelList` (editor order), applies the stored order and black list
// ("DefaultLevelOrder", "DefaultLevelBlackList", LevelsOrderList JSON), loads
// every level's stored state, keeps exactly one level Active, chooses the
// active level and has it loaded behind the menu. It answers questions about
// levels and their states and resets progress.
//
// Every index here is a position in finalLevels, the list in play order.
// activeLevelIndex is the frontier level (the one stored Active, or the last
// level once it is finished); startedLevelIndex is the level started last.
// Stored and remote orders only choose among the levels of the editor list:
// unknown names are skipped, repeated names count once, and an order or a
// black list that cannot be read is ignored (logged). A black list that
// would remove every level is ignored too. Main thread only.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/ContentRef.h"
#include "game/level/LevelsOrderList.h"
#include "game/level/LevelsReordable.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/CompletionType.h"
#include "game/ui/DialogIDs.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class LevelManager;

class LevelOrder : public engine::Behaviour {
public:
    using Level = std::shared_ptr<SingleLevel>;

    static inline engine::Handle<LevelOrder>& instance = levelStatics.levelOrder;
    static inline bool& allLevelsFinished = levelStatics.allLevelsFinished;

    LevelOrder();

    // --- editor data -----------------------------------------------------------
    engine::Handle<LevelManager> levelManager; // null: LevelManager::instance
    engine::ContentRef levelList;               // the level list document
    bool unlockAllLevels = false;               // test switch: every level Completed in memory
    // Shown from a delayed finish (or a level's end) until the level-done
    // dialog opens, so nothing on the screen takes a press meanwhile.
    engine::Handle<engine::GameObject> blockGamePlay;
    engine::Handle<engine::CanvasGroup> closeZoomZone; // the close-up's close button, faded out while a finish waits
    // The menu's camera and play section; both take the trigger "Load" when
    // the active level is played, and the play section plays its state "Load".
    engine::Handle<engine::Animator> cameraAnimator;
    engine::Handle<engine::Animator> playSectionAnimator;

    // --- state -----------------------------------------------------------------------
    LevelsReordable defaultLevels;  // editor order, then the ordered, black-listed list
    std::vector<Level> finalLevels; // the list every index refers to
    // Rooms for tests and developers (the level list's "testLevels"): never
    // in finalLevels, so no menu, order or count of the game sees them.
    LevelsReordable testLevels;
    std::vector<Level> tempOrderLevels;
    std::string levelOrderName;
    bool foundActive = false;
    int activeLevelIndex = 0;
    int startedLevelIndex = 0;
    bool loadFromScene = true;
    bool isActiveLevelPlaying = true;
    bool loadFinalAgain = false;
    bool checkedAddressablesLevels = false;
    std::string levelText; // the menu label: "Level " + number

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Uses these levels instead of loading `levelList` (before start).
    void SetDefaultLevels(LevelsReordable levels) { defaultLevels = std::move(levels); }
    // The level assets are in and the list has been built once.
    bool LevelsReady() const { return levelsReady_; }

    // --- building the list -----------------------------------------------------------
    void FetchLevelOrderCompleted(bool forceFetch);
    void FetchLevelOrderFailed(bool forceFetch);
    void SortLevelsByOrder(bool loadLevelAfterGenerate, bool forceFetch);
    void GenerateLevels(bool loadLevelAfterGenerate, bool forceFetch);
    std::string GetDefaultLevelOrder() const;
    std::string GetEmptyBlackList() const;
    std::string GetLevelOrderVersion() const;
    void ContinueLoading();
    void SpawnActiveLevel();
    void EnableLevelsDownloadCheck(bool checkOnlineLevels, bool forceFetch);
    void CheckOnlineLevelsIfNotLoadedFromRemote(); // delayed call by name

    // --- queries ---------------------------------------------------------------------
    int GetActiveLevelIndex() const { return activeLevelIndex; }
    void SetActiveLevelIndex(int index) { activeLevelIndex = index; }
    int GetCurrentLevelIndex() const { return startedLevelIndex; }
    int GetCurrentLevelIndexNew(const SingleLevel* level) const; // levelIndexForEvents, or -1
    SingleLevel::LevelState GetLevelState(int index) const;     // Locked outside the list
    std::string GetLevelname(int index) const;                   // empty outside the list
    Level GetNextDefaultSingleLevel(const SingleLevel* level) const;     // wraps; null when absent
    Level GetPreviousDefaultSingleLevel(const SingleLevel* level) const; // wraps; null when absent
    bool AreAllLevelsCompleted() const;
    bool AreAllLevelsDone() const;
    int CountCompletedLevels() const;
    int ReturnLevelIndex(Constants::Rooms room) const;                // 1-based, 0 when none
    int GetCurrentLevelIndexForEvidence(Constants::Rooms room) const; // 0-based, -1 when none
    int GetIndexOfActiveLevel() const;
    bool IsActiveLevelPlaying() const { return isActiveLevelPlaying; }
    void LevelLoaded() {
        checkedAddressablesLevels = true;
        ListenToReactions();
    }

    // The finishing reactions heard on the reaction bus (Normal only):
    // "Finish level" completes the level being played, "Level Skipped" skips
    // it, "AquariumDone"/"AquariumDoneScene" finish it after 2.5 s/2.9 s.
    // Once a level has ended (or its delayed finish is pending), further
    // finishing reactions are ignored until a level is started again.
    void LevelFinishedReaction(std::string reactionId, CompletionType type);

    // --- level flow (main thread; the 1 s waits are delayed calls by name) ---------
    // Play of the active level; refused (main menu and the download-wall
    // dialog) when the wall is hit or an app update is required.
    void ActiveLevelStarted();
    void WaitAndSpawnActive();
    void SpawnLevelByIndex(int index, bool forceLoad);
    // A test level by name, or null. Spawning one plays it outside the play
    // order: its finish stores its own state and advances nothing, a restart
    // restarts it, and the next level loaded is the active one again.
    Level FindTestLevel(const std::string& levelName) const;
    void SpawnTestLevel(const Level& level);
    bool IsPlayingTestLevel() const { return static_cast<bool>(playingTestLevel_); }
    // The level-done dialog (or what stands in its place) closed: the next
    // level after 1 s, or the all-levels-completed dialog after the last one.
    void LevelCompletedDialogClosed();
    // The dialog a level's end opens: the battle-pass one while the pass is on.
    DialogIDs LevelDoneDialogId() const;
    void WaitAndLoadNewLevel();
    void LoadFinalLevelAgain();
    void ForceRestartLevel();
    void RestartLevel();
    void ExitNotFinishedLevel(); // home
    void WaitAndLoadWhenExit();
    void LoadLevelAfterLoadProgress();
    void NextLevel();
    void PreviousLevel();
    bool IsLevelEnded() const { return levelEnded_; }

    // --- download wall -----------------------------------------------------------------
    // False when the active level is not on the device; else whether the
    // active level and the available locked ones make up the next n levels.
    bool IsNextLevelsDownlaoded(int n) const;
    bool IsWallHit() const;

    // --- progress ----------------------------------------------------------------------
    void ResetLevelProgress();
    void LockAllLevelsAfterFirst();
    void UnLockAllLevels();
    void SteamResetProgressHelperFunction();

private:
    engine::Routine LoadLevelsAndSort();
    void PlayMenuLoadAnimation();
    engine::Routine WaitAndFinishLevel(float delay);
    engine::Routine WaitAndShowLevelDoneDialog(float wait);
    engine::Routine SpawnByIndexAfterDelay(int index);
    engine::Routine SpawnTestAfterDelay(Level level);
    // Loads `level` (given `index`) in place of the current one under the
    // gameplay screen; false without a level manager.
    bool LoadChosenLevel(const Level& level, int index);
    void EndLevel(bool skipped);
    void Advance(bool skipped);
    bool IsLastIndex(int index) const { return index + 1 == static_cast<int>(finalLevels.size()); }
    // The pointer is released and the selected bar item deselected, as at
    // every finish, skip, restart and home.
    void ReleasePointerAndSelection();
    // Loads the level at activeLevelIndex (clamped); setIndex also gives the
    // level that index.
    void SpawnActive(bool setIndex);
    void LevelRunStarted() {
        levelEnded_ = false;
        playingTestLevel_.reset();
    }
    engine::Routine CheckAllLevelsDownloadState();
    engine::Routine LevelsSorted();
    LevelManager* Manager() const;
    void ListenToReactions(); // once, as soon as a reaction bus is there
    int IndexOf(const SingleLevel* level) const;
    int FirstLockedIndex() const;
    // The stored order, or the editor order when none can be read.
    LevelsOrderList ReadStoredOrder() const;
    LevelsOrderList ReadStoredBlackList() const;

    bool levelsReady_ = false;
    bool listensToReactions_ = false;
    bool levelEnded_ = false; // finished, skipped or a delayed finish pending
    Level playingTestLevel_;  // the test level being played, or null
    // How the open level-done moment began, for the mixer when it ends.
    bool levelDoneSoundWasOn_ = false;
    bool levelDoneShowedTutorial_ = false;
};

} // namespace game
