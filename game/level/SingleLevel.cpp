/*
 * Keeps a level's two stored states and turns the events of a play into score, dialog state, story
 * flags and reports. A play opens with SetLevelStartTime, TimerTick counts its seconds, and the
 * first LevelCompleted or LevelSkipped closes it; a later one is refused until the next
 * SetLevelStartTime. State changes go through SetLevelState or SetDownloadState, which update the
 * field and the settings store together. The outcome is left in static dialog fields, which
 * GetLiveOpsPointsForCurrentLevel reads back, so it has to run after the finish. Controllers may
 * be absent, in which case helpers skip the call or use a fallback value.
 */
#include "game/level/SingleLevel.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/analytics/EngagementTrackController.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/UserEarningsController.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/liveops/LiveOpsField.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/startup/GameServicesController.h"
#include "game/story/StoryController.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/UIManager.h"

#include <exception>
#include <utility>

namespace game {

namespace {

constexpr const char* kTag = "SingleLevel";
// The key holds no level name: all levels add to one running total.
constexpr const char* kPreviousScoreKey = "previousScore";

using LevelStatus = EventLoggingController::LevelStatus;
using DoneState = LevelDoneDialog::LevelDoneState;

// Writes each value count times, in order: {{80, 1}, {120, 3}} becomes 80, 120, 120, 120.
std::vector<int> expandRuns(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto [value, count] : runs) out.insert(out.end(), static_cast<size_t>(count), value);
    return out;
}

// A state name (or number) that names a state of the enumeration.
template <class E>
std::optional<E> parseNamed(std::string_view text) {
    std::optional<E> value = engine::parseEnum<E>(text);
    if (!value) return std::nullopt;
    // A parsed value counts only if the names table lists it. Should parseEnum turn "9" into a
    // LevelState, no entry matches and the result is empty, so a bad stored text cannot put a
    // level into an unlisted state.
    for (const auto& [v, name] : engine::EnumInfo<E>::names)
        if (v == *value) return value;
    return std::nullopt;
}

// Index of the current level in the level order, or -1 without a LevelOrder. Callers pass the -1
// on to reports, so it must not be used to index a table unchecked.
int startedIndex() {
    LevelOrder* order = LevelOrder::instance.get();
    return order ? order->GetCurrentLevelIndex() : -1;
}

int balance(EconomyManager::ItemType type) {
    EconomyManager* economy = EconomyManager::instance.get();
    return economy ? economy->GetBalance(type) : 0;
}

const char* capitalised(bool value) { return value ? "True" : "False"; }

// One generator serves all levels through levelStatics and is seeded from the time on first use,
// so draws made for one level advance the sequence seen by the next.
engine::Random& sharedRandom() {
    if (!levelStatics.random) levelStatics.random = engine::Random::fromTime();
    return *levelStatics.random;
}

} // namespace

SingleLevel::SingleLevel() : zeroPointTimes(DefaultZeroPointTimes()), maxPointAwarded(DefaultMaxPointAwarded()) {}

// The runs add up to 150 entries, matching kPointsTableSize, one for each active level index.
// Index 0 gives 80 seconds and indices 2 to 4 give 120. Changing a run's count shifts the limits
// of the levels after it, so another count has to make up for it.
std::vector<int> SingleLevel::DefaultZeroPointTimes() {
    return expandRuns({{80, 1},   {100, 1},  {120, 3},  {140, 2},  {150, 1},  {170, 1},  {190, 1},
                       {150, 3},  {200, 4},  {250, 4},  {300, 5},  {350, 6},  {400, 7},  {450, 10},
                       {500, 10}, {550, 10}, {600, 11}, {650, 9},  {700, 10}, {750, 10}, {800, 10},
                       {850, 10}, {900, 10}, {1000, 11}});
}

// Has to stay as long as the time table, because GetPoints uses an index only when both tables
// contain it. The entries are 29 from the runs, then 40, 6, 50, 24 and a last 1, which makes 150.
std::vector<int> SingleLevel::DefaultMaxPointAwarded() {
    std::vector<int> out = expandRuns({{100, 1}, {110, 1}, {120, 2}, {150, 1}, {160, 2}, {170, 1}, {180, 1},
                                       {200, 2}, {230, 3}, {250, 3}, {280, 3}, {320, 3}, {360, 3}, {400, 3}});
    for (int v = 450; v <= 900; v += 50) out.insert(out.end(), 4, v);
    out.insert(out.end(), 6, 1000);
    for (int v = 1100; v <= 2000; v += 100) out.insert(out.end(), 5, v);
    for (int v = 2200; v <= 2800; v += 200) out.insert(out.end(), 6, v);
    out.push_back(3000);
    return out;
}

// --- state storage -------------------------------------------------------------

std::string SingleLevel::WorldName() const { return engine::enumName(levelWorld); }
// World and name are joined with no separator: RoomA and "Room A1" give "LevelStateRoomARoom A1".
// Renaming a level or a Worlds enumerator changes the key, so the progress stored under the old
// one is no longer found. Two levels with the same world and name would share one state.
std::string SingleLevel::LevelStateKey() const { return "LevelState" + WorldName() + levelName; }
std::string SingleLevel::DownloadStateKey() const { return "LevelDownloadState" + WorldName() + levelName; }

// Stores the enumerator's name, not its number, so the names are part of the saved format:
// renaming one makes older stored texts unreadable to LoadLevelState.
void SingleLevel::SaveLevelState() { settingsStore().setString(LevelStateKey(), engine::enumName(levelState)); }

void SingleLevel::LoadLevelState() {
    engine::SettingsStore& store = settingsStore();
    std::string key = LevelStateKey();
    if (!store.hasKey(key)) return;
    std::string text = store.getString(key);
    if (auto state = parseNamed<LevelState>(text)) {
        levelState = *state;
        return;
    }
    engine::Log::error(kTag, "stored level state of " + levelName + " is not a state: '" + text + "'; keeping " +
                                 engine::enumName(levelState));
}

// Removes only the stored text. The levelState field keeps its value, and GetLevelStateDirectly
// falls back to it from then on.
void SingleLevel::ClearLevelsState() { settingsStore().deleteKey(LevelStateKey()); }

void SingleLevel::SetLevelState(LevelState state) {
    levelState = state;
    SaveLevelState();
}

void SingleLevel::SetLevelStateDirectly(std::string_view stateName) {
    if (auto state = parseNamed<LevelState>(stateName)) {
        SetLevelState(*state);
        return;
    }
    engine::Log::error(kTag, "level " + levelName + ": '" + std::string(stateName) + "' is not a level state");
}

// Returns the stored text unchecked, so it can differ from levelState, for example before
// LoadLevelState has run or when the text is no state name.
std::string SingleLevel::GetLevelStateDirectly() const {
    engine::SettingsStore& store = settingsStore();
    std::string key = LevelStateKey();
    return store.hasKey(key) ? store.getString(key) : engine::enumName(levelState);
}

std::string SingleLevel::GetLevelUniqueNameDirectly() const { return WorldName() + levelName; }

void SingleLevel::SetLevelActive() { SetLevelState(LevelState::Active); }

// Unlike SetLevelActive, which would also turn a Completed level back to Active, this leaves every
// state but Locked alone.
void SingleLevel::SetLevelActiveIfNotPassed() {
    if (levelState == LevelState::Locked) SetLevelState(LevelState::Active);
}

void SingleLevel::SetLevelFinalFinished() { SetLevelState(LevelState::FinalFinished); }

void SingleLevel::SetLevelFinalSkipped() {
    if (levelState != LevelState::FinalFinished) SetLevelState(LevelState::FinalSkipped);
}

void SingleLevel::SetDownloadState(DownloadState state) {
    downloadState = state;
    SaveDownloadState();
}

void SingleLevel::SaveDownloadState() {
    settingsStore().setString(DownloadStateKey(), engine::enumName(downloadState));
}

void SingleLevel::LoadDownloadState() {
    engine::SettingsStore& store = settingsStore();
    std::string key = DownloadStateKey();
    if (!store.hasKey(key)) return;
    std::string text = store.getString(key);
    if (auto state = parseNamed<DownloadState>(text)) {
        downloadState = *state;
        return;
    }
    engine::Log::error(kTag, "stored download state of " + levelName + " is not a state: '" + text + "'; keeping " +
                                 engine::enumName(downloadState));
}

void SingleLevel::ClearDownloadState() { settingsStore().deleteKey(DownloadStateKey()); }

bool SingleLevel::IsAvailable() const {
    return downloadState == DownloadState::InBuild || downloadState == DownloadState::Downloaded;
}

// Only the middle label has an underscore: "RoomA_Room A1" here, against "RoomARoom A1" from
// GetLevelUniqueNameDirectly. The two are not interchangeable.
std::vector<std::string> SingleLevel::GetLabelsForDownload() const {
    return {WorldName(), WorldName() + "_" + levelName, levelName};
}

// --- play bookkeeping ------------------------------------------------------------

bool SingleLevel::IsFinishedBefore() const {
    // Skipped and FinalSkipped do not count, so completing a level that was skipped earlier still
    // earns the points of a first finish.
    return levelState == LevelState::Completed || levelState == LevelState::FinalFinished;
}

// The dialog gets the points of this play, the leaderboard the new total. With 120 stored and 50
// earned, the store and the leaderboard get 170 and currentPoints is 50.
void SingleLevel::AddToPreviousScore(int points) {
    engine::SettingsStore& store = settingsStore();
    int total = store.getInt(kPreviousScoreKey, 0) + points;
    store.setInt(kPreviousScoreKey, total);
    LevelDoneDialog::currentPoints = points;
    if (GameServicesController* services = GameServicesController::instance.get())
        services->SendScoreToLeaderboard(total);
}

namespace {

// The level report for a status, with the help-use texts of that status.
EventLoggingController::LevelReport makeReport(const SingleLevel& level, LevelStatus status, bool firstTime) {
    EventLoggingController::LevelReport r;
    int started = startedIndex();
    r.levelName = level.levelName;
    // Reports count levels from 1; without a LevelOrder the index is -1 and the report carries 0.
    r.levelIndex = started + 1;
    r.coinsbalans = balance(EconomyManager::ItemType::Coins);
    r.hintsbalans = balance(EconomyManager::ItemType::Hints);
    r.skipsbalans = balance(EconomyManager::ItemType::Skips);
    // A start reports 0 whatever the clock still holds from an earlier play.
    r.timespent = status == LevelStatus::Started ? 0.0f : static_cast<float>(level.secondsInLevel);
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        r.hintsused = economy->numberOfHintsOnLevel;
        r.skipsused = economy->numberOfSkipsOnLevel;
        r.skipMGUsed = economy->numberOfMGOnLevel;
    }
    r.isFistTimeCompleted = firstTime;
    r.ltv_total = UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(started);
    r.ltv_adrevenue = UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(started);
    r.levelStatus = status;

    bool hint = r.hintsused > 0, skip = r.skipsused > 0, mgSkip = r.skipMGUsed > 0;
    bool anyHelp = hint || skip || mgSkip;
    switch (status) {
    case LevelStatus::Completed:
        // Help texts come from the counters, and skipMGUsed counts as help but not as
        // completed_using_skip. With 2 hints, 0 skips and skipMGUsed 1, hints is "True", skip
        // "False", any help "true" and hint-and-skip "true". The capitalised and lower-case
        // spellings are both part of the values sent, so unifying them would change the data.
        r.completed_without_help = anyHelp ? "false" : "true";
        r.completed_using_hints = capitalised(hint);
        r.completed_using_skip = capitalised(skip);
        r.completed_using_any_help = anyHelp ? "true" : "false";
        r.completed_using_hint_and_skip = hint && (skip || mgSkip) ? "true" : "false";
        break;
    case LevelStatus::Completed_Skip:
        // This status itself means a skip was used, so only the hint texts depend on a counter.
        r.completed_without_help = "false";
        r.completed_using_hints = capitalised(hint);
        r.completed_using_skip = "true";
        r.completed_using_any_help = "true";
        r.completed_using_hint_and_skip = capitalised(hint);
        break;
    default:
        // For the other statuses, such as Started and Restarted, these texts are fixed and say
        // nothing about the help used.
        r.completed_without_help = "false";
        r.completed_using_hints = "true";
        r.completed_using_skip = "true";
        r.completed_using_any_help = "true";
        r.completed_using_hint_and_skip = "true";
        break;
    }
    return r;
}

void sendReport(const SingleLevel& level, LevelStatus status, bool firstTime) {
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->LogujFirebaseLevelCompleted(makeReport(level, status, firstTime));
}

// The index comes from the caller, but the earnings are looked up by the current index of the
// level order; the two can differ when the caller passes GetCurrentLevelIndexNew.
void sendGameplayLevel(const SingleLevel& level, int index, const std::string& status) {
    EventLoggingController* log = EventLoggingController::instance.get();
    if (!log) return;
    int started = startedIndex();
    log->LogujGameplayLevels(level.levelName, index, static_cast<float>(level.secondsInLevel), status,
                             UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(started),
                             UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(started));
}

void sendBalance(const std::string& status) {
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->LogUserBalanceOnLevelCompleted(balance(EconomyManager::ItemType::Coins),
                                            balance(EconomyManager::ItemType::Skips),
                                            balance(EconomyManager::ItemType::Hints), status);
}

// Runs analytics work; a failure there is logged and never stops the caller.
template <class Fn>
void guarded(Fn&& fn) {
    // An exception ends the block at the call that threw, so the remaining calls in the same
    // lambda are dropped. Reports that must not depend on each other need separate guarded blocks.
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("SingleLevel error: ") + e.what());
    } catch (...) {
        engine::Log::error(kTag, "SingleLevel error: unknown failure");
    }
}

bool activeLevelPlaying() {
    LevelOrder* order = LevelOrder::instance.get();
    return order && order->IsActiveLevelPlaying();
}

void tellStory(bool skipped, SingleLevel::LevelDifficulty difficulty) {
    // Outside the play of the active level the story keeps the skip flag and difficulty of the
    // last level that did count.
    if (!activeLevelPlaying()) return;
    if (StoryController* story = StoryController::instance.get()) {
        story->lastLevelWasSkipped = skipped;
        story->lastLevelDifficulty = difficulty;
    }
}

void tellOffers() {
    if (NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get()) offers->OnLevelComplete();
}

} // namespace

void SingleLevel::LevelStarted() {
    int started = startedIndex();
    // Stops repeated reports while the index stays the same; SetLevelStartTime does not reset this
    // memory. Since previousLevelStarted begins at -1, a start without a LevelOrder also matches
    // and reports nothing.
    if (started == previousLevelStarted) return;
    previousLevelStarted = started;
    guarded([&] {
        sendReport(*this, LevelStatus::Started, !IsFinishedBefore());
        sendGameplayLevel(*this, started, "started");
    });
}

bool SingleLevel::LevelCompleted() {
    if (playEnded_) {
        engine::Log::warning(kTag, levelName + " has already ended in this play; the second finish is ignored");
        return false;
    }
    // Set before any other work, so a second finish or skip arriving later cannot add points or
    // send reports again.
    playEnded_ = true;
    ChooseLevelDialog::levelsDidChange = true;

    // Read before SetLevelState below; afterwards the state is Completed and every finish would
    // look like a repeat.
    const bool finishedBefore = IsFinishedBefore();
    guarded([&] {
        EngagementTrackController::LevelFinished();
        sendBalance("completed");
        sendReport(*this, LevelStatus::Completed, !finishedBefore);
    });

    LevelDoneDialog::levelDoneState = DoneState::NthTime;
    // The two dialogs judge a first time differently. A level in state Skipped that is now
    // completed shows FirstTime in LevelDoneDialog, because it was not finished before, but
    // NthTime here, because it was not Active. This too needs the state from before the change.
    BattlepassLevelDoneDialog::levelDoneState =
        levelState == LevelState::Active ? DoneState::FirstTime : DoneState::NthTime;
    if (finishedBefore) {
        AddToPreviousScore(kRepeatPoints);
    } else {
        LevelDoneDialog::levelDoneState = DoneState::FirstTime;
        AddToPreviousScore(GetPoints(static_cast<float>(secondsInLevel)));
        if (GameServicesController* services = GameServicesController::instance.get()) services->LevelComplete();
    }

    // Comes before AreAllLevelsCompleted, so that this level already has its new state when the
    // order is asked whether all are completed.
    SetLevelState(LevelState::Completed);
    LevelOrder* order = LevelOrder::instance.get();
    if (order && order->AreAllLevelsCompleted())
        if (GameServicesController* services = GameServicesController::instance.get()) services->AllLevelsCompleted();
    tellStory(false, levelDifficulty);
    guarded([&] { sendGameplayLevel(*this, order ? order->GetCurrentLevelIndexNew(this) : -1, "completed"); });
    tellOffers();
    // Saves once, after the score and state have been written.
    settingsStore().save();
    return true;
}

bool SingleLevel::LevelSkipped() {
    if (playEnded_) {
        engine::Log::warning(kTag, levelName + " has already ended in this play; the skip is ignored");
        return false;
    }
    playEnded_ = true;

    LevelDoneDialog::levelDoneState = DoneState::Skipped;
    BattlepassLevelDoneDialog::levelDoneState =
        levelState == LevelState::Active ? DoneState::FirstTime : DoneState::NthTime;
    ChooseLevelDialog::levelsDidChange = true;
    const bool finishedBefore = IsFinishedBefore();
    // Has its own guard, so a failure here does not cost the balance and level reports further
    // down.
    guarded([] { EngagementTrackController::LevelFinished(); });
    // A skip earns the flat 2 points even on the first play; the time-based points are for first
    // completions only.
    AddToPreviousScore(kRepeatPoints);
    guarded([&] {
        sendBalance("complete_skip");
        sendReport(*this, LevelStatus::Completed_Skip, !finishedBefore);
    });
    // Only an Active level becomes Skipped, so skipping during a replay does not take a Completed
    // or FinalFinished state away.
    if (levelState == LevelState::Active) SetLevelState(LevelState::Skipped);
    tellStory(true, levelDifficulty);
    guarded([&] { sendGameplayLevel(*this, startedIndex(), "completed_skip"); });
    tellOffers();
    settingsStore().save();
    return true;
}

// Does not reset the clock: the reports carry the seconds played so far, so calling
// SetLevelStartTime first would make them show 0. It does not reopen an ended play either.
void SingleLevel::LevelRestarted() {
    guarded([&] {
        sendReport(*this, LevelStatus::Restarted, !IsFinishedBefore());
        sendGameplayLevel(*this, startedIndex(), "restarted");
    });
}

// Leaves the state, the score and playEnded_ alone, so an exit neither finishes nor reopens the
// play.
void SingleLevel::LevelExited() {
    LevelOrder* order = LevelOrder::instance.get();
    guarded([&] { sendGameplayLevel(*this, order ? order->GetCurrentLevelIndexNew(this) : -1, "exited"); });
}

// The one place that clears playEnded_. If a replay begins without this call, LevelCompleted and
// LevelSkipped return false and award nothing.
void SingleLevel::SetLevelStartTime() {
    secondsInLevel = 0;
    playEnded_ = false;
}

// Adds one second for each call, so the caller has to tick once a second; ticks while other UI is
// showing are not counted.
void SingleLevel::TimerTick() {
    if (UIManager::GameplayOnlyActive()) ++secondsInLevel;
}

// --- points ----------------------------------------------------------------------

int SingleLevel::GetPoints(float secondsUsed) { return GetPoints(secondsUsed, sharedRandom()); }

int SingleLevel::GetPoints(float secondsUsed, engine::Random& random) {
    // Overwrites zeroPointsTime and maxPoints on this level, so they stay changed after the call.
    // When the active index lies outside either table, or there is no LevelOrder, the values
    // already in the fields are used.
    if (LevelOrder* order = LevelOrder::instance.get()) {
        int index = order->activeLevelIndex;
        if (index >= 0 && index < static_cast<int>(zeroPointTimes.size()) &&
            index < static_cast<int>(maxPointAwarded.size())) {
            zeroPointsTime = static_cast<float>(zeroPointTimes[static_cast<size_t>(index)]);
            maxPoints = maxPointAwarded[static_cast<size_t>(index)];
        }
    }
    if (secondsUsed < maxPointsTime) return maxPoints;
    if (secondsUsed > zeroPointsTime) return kMinimumPoints;
    // Here maxPointsTime <= secondsUsed <= zeroPointsTime; equal bounds leave
    // no time band to spread the points over.
    if (maxPointsTime == zeroPointsTime) return kMinimumPoints;
    // A straight line from maxPoints at maxPointsTime down to 0 at zeroPointsTime, plus a small
    // random bonus. With limits 10 and 80 and maxPoints 100, 45 seconds give (45 - 80) * 100 / (10
    // - 80) = 50 before the bonus. Both factors are negative or zero within the band, so the
    // result is not negative.
    double v = (static_cast<double>(secondsUsed) - zeroPointsTime) * maxPoints / (maxPointsTime - zeroPointsTime) +
               random.range(0, 10);
    // Near the fast end the bonus can pass the maximum; a second draw then lowers the result from
    // maxPoints, so such finishes still vary. Near the slow end, 0 plus a bonus of 4 is raised to
    // 10. The second draw also means the number of draws per call is not constant.
    if (v > maxPoints) v = maxPoints - random.range(0, 10);
    else if (v < kMinimumPoints) v = kMinimumPoints;
    return static_cast<int>(v);
}

// Depends on the levelDoneState left by the latest LevelCompleted or LevelSkipped of any level and
// on this level's clock. Call it after the finish and before SetLevelStartTime resets the seconds.
// Without an active event the answer is a flat 5.
int SingleLevel::GetLiveOpsPointsForCurrentLevel(const LiveOpsField& liveOps) const {
    if (!liveOps.eventActive) return 5;
    switch (LevelDoneDialog::levelDoneState) {
    case DoneState::Skipped: return liveOps.scoreForSkippedLevel;
    case DoneState::NthTime: return liveOps.scoreForRepeatLevel;
    case DoneState::FirstTime:
        // The first band whose maxtime is above the time wins, so bands must be in ascending
        // order. With bands 60 and 120, a finish at exactly 60 seconds falls into the second, and
        // one at 120 gets scoreMinimum.
        for (const LiveOpsTimeScore& band : liveOps.scoresScheme)
            if (band.maxtime > static_cast<float>(secondsInLevel)) return band.score;
        return liveOps.scoreMinimum;
    }
    return liveOps.scoreMinimum;
}

// --- task data -----------------------------------------------------------------------

void SingleLevel::SetAllNotCompleted() {
    for (TaskCollection& collection : taskCollection) {
        collection.isFinished = false;
        collection.skipHint = false;
        for (SingleTask& task : collection.tasks) {
            task.isCompleted = false;
            for (TaskCondition& condition : task.conditions) condition.completed = false;
        }
    }
}

void SingleLevel::RestoreAuthoredTaskValues() {
    for (TaskCollection& collection : taskCollection) {
        for (SingleTask& task : collection.tasks)
            for (TaskCondition& condition : task.conditions) condition.RestoreAuthoredValues();
        // Non-flow conditions are reset here because SetAllNotCompleted does not touch them; a
        // full replay needs both calls.
        for (TaskCondition& condition : collection.nonFlowConditions) condition.RestoreAuthoredValues();
    }
}

// Gives the last two collections their own index as hint group: with 5 collections, numbers 3 and
// 4. Fewer than two are left unchanged, which also keeps n - 2 from wrapping below zero.
void SingleLevel::FixAquariumTasks() {
    size_t n = taskCollection.size();
    if (n < 2) return;
    taskCollection[n - 2].hintGroup = static_cast<int>(n - 2);
    taskCollection[n - 1].hintGroup = static_cast<int>(n - 1);
}

int SingleLevel::ReturnTotalStepsInLevel() const {
    int steps = 0;
    for (const TaskCollection& collection : taskCollection) steps += collection.CountConditions();
    return steps;
}

// Looks only at the conditions of tasks; a CompleteMiniGame among a collection's nonFlowConditions
// is not found.
bool SingleLevel::IsMiniGameExists() const {
    for (const TaskCollection& collection : taskCollection)
        for (const SingleTask& task : collection.tasks)
            for (const TaskCondition& condition : task.conditions)
                if (condition.conditionEvent == ConditionEvent::CompleteMiniGame) return true;
    return false;
}

} // namespace game
