#pragma once
// The data asset of one level (one room): its name, world, chapter and room,
// its task collections and points tuning, and its two stored states, the
// level state and the download state. It also does the bookkeeping of a
// level's start, completion, skip, restart and exit: points, level-done
// dialog state, story flags and reports.
//
// Stored keys: "LevelState" + world name + levelName and "LevelDownloadState"
// + world name + levelName hold state names; "previousScore" the running
// leaderboard score. Main thread only.

#include "engine/util/EnumNames.h"
#include "engine/util/Random.h"
#include "game/Constants.h"
#include "game/level/tasks/TaskCollection.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct LiveOpsField;

class SingleLevel {
public:
    enum class Worlds {
        RoomA, RoomB, RoomC, RoomD, RoomE, RoomF, RoomG, RoomH, RoomI, RoomJ,
        RoomK, RoomL, RoomM, RoomN, RoomO, RoomP, RoomQ, RoomR, RoomS, RoomT,
    };
    enum class Chapters { ChapterOne = 0, ChapterTwo = 1, ChapterThree = 2 };
    // InBuild and Downloaded count as available.
    enum class DownloadState { InBuild = 0, Downloaded = 1, NotDownloaded = 2, NotButShouldBeDownloaded = 3 };
    enum class LevelState { Locked = 0, Active = 1, Skipped = 2, Completed = 3, FinalFinished = 4, FinalSkipped = 5 };
    enum class LevelDifficulty { Easy = 0, Medium = 1, Hard = 2 };

    static constexpr int kPointsTableSize = 150;
    static constexpr int kMinimumPoints = 10;
    static constexpr int kRepeatPoints = 2;

    SingleLevel();

    // --- authored data (and its run-time changes) ---------------------------
    std::string levelName;
    int levelIndex = 0;
    int levelIndexForEvents = 0; // position in the state-sorted list; analytics' level number
    Worlds levelWorld = Worlds::RoomA;
    Chapters levelChapter = Chapters::ChapterOne;
    Constants::Rooms room = Constants::Rooms::None;
    std::vector<std::string> interactablesNames;
    std::vector<std::string> zoomZoneNames;
    std::vector<std::string> reactionIds;
    std::vector<TaskCollection> taskCollection;
    std::string levelDescription;
    std::string levelThumbnail; // content address of the picture
    DownloadState downloadState = DownloadState::InBuild;
    LevelState levelState = LevelState::Locked; // used until a stored state exists
    int previousLevelStarted = -1;
    int secondsInLevel = 0;
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
    int maxPoints = 1000;
    float maxPointsTime = 10;
    float zeroPointsTime = 600;
    std::vector<int> zeroPointTimes;  // zeroPointsTime by active level index
    std::vector<int> maxPointAwarded; // maxPoints by active level index

    static std::vector<int> DefaultZeroPointTimes();
    static std::vector<int> DefaultMaxPointAwarded();

    // --- state storage -------------------------------------------------------
    std::string WorldName() const;
    std::string LevelStateKey() const;    // "LevelState" + world + name
    std::string DownloadStateKey() const; // "LevelDownloadState" + world + name

    void SaveLevelState();
    // Reads the stored state when there is one. A stored text that is no
    // state name is logged and the current state is kept.
    void LoadLevelState();
    void ClearLevelsState();
    void SetLevelState(LevelState state);
    // A state name; anything else is logged and changes nothing.
    void SetLevelStateDirectly(std::string_view stateName);
    std::string GetLevelStateDirectly() const;
    std::string GetLevelUniqueNameDirectly() const; // world + name
    void SetLevelActive();
    void SetLevelActiveIfNotPassed(); // only a Locked level becomes Active
    void SetLevelFinalFinished();
    void SetLevelFinalSkipped(); // unless it is FinalFinished

    void SetDownloadState(DownloadState state);
    void SaveDownloadState();
    void LoadDownloadState(); // as LoadLevelState
    void ClearDownloadState();
    bool IsAvailable() const; // InBuild or Downloaded
    // World, world + "_" + name, name.
    std::vector<std::string> GetLabelsForDownload() const;

    // --- play bookkeeping ----------------------------------------------------
    void LevelStarted(); // reported once per started index
    // Completion and skip of the current play. A second finish or skip before
    // the level is loaded again changes nothing and returns false.
    bool LevelCompleted();
    bool LevelSkipped();
    void LevelRestarted();
    void LevelExited();
    bool HasPlayEnded() const { return playEnded_; }

    void SetLevelStartTime(); // secondsInLevel = 0; a new play begins
    void TimerTick();         // +1 s while only the gameplay screen shows
    float GetTimeSpentOnLevel() const { return static_cast<float>(secondsInLevel); }

    // Points for a finish after `secondsUsed`, from the points tables at the
    // level list's active index; between 10 and maxPoints.
    int GetPoints(float secondsUsed);
    int GetPoints(float secondsUsed, engine::Random& random);
    int GetLiveOpsPointsForCurrentLevel(const LiveOpsField& liveOps) const;

    // --- task data ---------------------------------------------------------------
    // Clears the completion flags of the flow (collections, tasks, their
    // conditions); keeps isActive, the non-flow conditions and the counts.
    void SetAllNotCompleted();
    // Puts every condition's remaining count back to its authored value and
    // clears the non-flow conditions, so a replay starts as authored.
    void RestoreAuthoredTaskValues();
    void FixAquariumTasks();
    int ReturnTotalStepsInLevel() const;
    bool IsMiniGameExists() const;

private:
    // Completed, or FinalFinished (the last level finished before).
    bool IsFinishedBefore() const;
    void AddToPreviousScore(int points);

    bool playEnded_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::SingleLevel::Worlds, RoomA, RoomB, RoomC, RoomD, RoomE, RoomF, RoomG, RoomH, RoomI, RoomJ,
                     RoomK, RoomL, RoomM, RoomN, RoomO, RoomP, RoomQ, RoomR, RoomS, RoomT);

DESKBOUND_ENUM_NAMES(game::SingleLevel::Chapters, ChapterOne, ChapterTwo, ChapterThree);

DESKBOUND_ENUM_NAMES(game::SingleLevel::DownloadState, InBuild, Downloaded, NotDownloaded, NotButShouldBeDownloaded);

DESKBOUND_ENUM_NAMES(game::SingleLevel::LevelState, Locked, Active, Skipped, Completed, FinalFinished, FinalSkipped);

DESKBOUND_ENUM_NAMES(game::SingleLevel::LevelDifficulty, Easy, Medium, Hard);
