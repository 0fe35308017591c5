/*
 * Turns reports of play into progress on one list of achievements and into run counters. Reports
 * that count up step the entries of a type, while one-time events unlock an entry directly. The
 * list has to be filled before onEnable passes over it, since that is where the entries get their
 * OnEnable call. Sign-in, scores and the service's screens go through the client's static handle,
 * which is tested at each use, so without a client these calls do nothing.
 */
#include "game/startup/GameServicesController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/startup/gameservices/CustomGoogleGameCenterController.h"
#include "platform/Services.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace game {

namespace {
constexpr const char* kTag = "GameServicesController";
constexpr const char* kTutorialCompletedKey = "TutorialCompleted";
} // namespace

void GameServicesController::awake() {
    instance = this;
    // An authored list, even a short one, is kept whole; the built-in entries are not merged into
    // it.
    if (achievements.empty()) achievements = BuiltInAchievements();
}

void GameServicesController::onEnable() {
    forAll([](SingleAchievement& a) { a.OnEnable(); });
}

void GameServicesController::onDisable() {
    forAll([](SingleAchievement& a) { a.OnDisable(); });
}

void GameServicesController::start() {
    if (!CustomGoogleGameCenterController::instance) gameObject()->addComponent<CustomGoogleGameCenterController>();
}

std::vector<std::shared_ptr<SingleAchievement>> GameServicesController::BuiltInAchievements() {
    using N = AchievementName;
    using T = AchievementType;
    // steps is the target count, 1 for a plain unlock. minutes is the time window and stays 0 for
    // types without one: FINISH_3_LEVELS_IN_10_MINUTES has steps 3 and minutes 10.
    struct Row {
        N name;
        T type;
        bool incremental;
        int steps;
        int minutes;
    };
    // The order matters: steps are handed out from top to bottom, and unlockFirst takes the first
    // row of its type.
    static constexpr Row rows[] = {
        {N::USE_HINT_3_TIMES, T::USE_HINT_X_TIMES, true, 3, 0},
        {N::USE_HINT_6_TIMES, T::USE_HINT_X_TIMES, true, 6, 0},
        {N::USE_HINT_9_TIMES, T::USE_HINT_X_TIMES, true, 9, 0},
        {N::USE_SKIP_1_TIME, T::USE_SKIP_X_TIMES, true, 1, 0},
        {N::USE_SKIP_3_TIMES, T::USE_SKIP_X_TIMES, true, 3, 0},
        {N::USE_SKIP_5_TIMES, T::USE_SKIP_X_TIMES, true, 5, 0},
        {N::WATCH_5_REWARDED_VIDEOS, T::WATCH_VIDEO_X_TIMES, true, 5, 0},
        {N::WATCH_10_REWARDED_VIDEOS, T::WATCH_VIDEO_X_TIMES, true, 10, 0},
        {N::WATCH_20_REWARDED_VIDEOS, T::WATCH_VIDEO_X_TIMES, true, 20, 0},
        {N::WATCH_50_REWARDED_VIDEOS, T::WATCH_VIDEO_X_TIMES, true, 50, 0},
        {N::COMPLETE_10_LEVELS, T::COMPLETE_X_LEVELS, true, 10, 0},
        {N::COMPLETE_50_LEVELS, T::COMPLETE_X_LEVELS, true, 50, 0},
        {N::COMPLETE_100_LEVELS, T::COMPLETE_X_LEVELS, true, 100, 0},
        {N::COMPLETE_ALL_LEVELS, T::COMPLETE_ALL_LEVELS, false, 1, 0},
        {N::TUTORIAL_COMPLETED, T::TUTORIAL_COMPLETED, false, 1, 0},
        {N::FINISH_3_LEVELS_IN_10_MINUTES, T::FINISH_X_LEVELS_IN_Y_MINUTES, false, 3, 10},
        {N::FINISH_5_LEVELS_IN_10_MINUTES, T::FINISH_X_LEVELS_IN_Y_MINUTES, false, 5, 10},
        {N::FINISH_10_MINIGAMES, T::FINISH_X_MINIGAMES, true, 10, 0},
        {N::FINISH_30_MINIGAMES, T::FINISH_X_MINIGAMES, true, 30, 0},
        {N::FINISH_50_MINIGAMES, T::FINISH_X_MINIGAMES, true, 50, 0},
        {N::COLLECT_50_ITEMS, T::COLLECT_X_ITEMS, true, 50, 0},
        {N::FINISH_CHAPTER_1, T::FINISH_CHAPTER, false, 1, 0},
        {N::FINISH_CHAPTER_3, T::FINISH_CHAPTER, false, 1, 0},
        {N::FINISH_CHAPTER_5, T::FINISH_CHAPTER, false, 1, 0},
    };
    std::vector<std::shared_ptr<SingleAchievement>> list;
    for (const Row& row : rows) {
        auto a = std::make_shared<SingleAchievement>();
        a->achievementName = row.name;
        a->achievementType = row.type;
        a->isIncremental = row.incremental;
        a->steps = row.steps;
        a->numberOfMinutes = row.minutes;
        // The same name serves as the id on all four stores, so renaming an enum value changes the
        // ids sent for it.
        a->googleAchId = a->appleAchId = a->steamAchId = a->huaweiAchId = engine::enumName(row.name);
        list.push_back(std::move(a));
    }
    return list;
}

// Skips null entries, which an authored list may hold. The callback must not add or remove
// achievements, because that would invalidate the running loop. Being a template defined in this
// .cpp, it can be used only here.
template <class Each>
void GameServicesController::forAll(Each each) {
    for (const auto& a : achievements)
        if (a) each(*a);
}

template <class Each>
void GameServicesController::forType(AchievementType type, Each each) {
    forAll([&](SingleAchievement& a) {
        if (a.achievementType == type) each(a);
    });
}

// One event counts for every target of the type at once: a single hint adds one step to the 3, 6
// and 9 hint achievements alike.
void GameServicesController::stepAll(AchievementType type) {
    forType(type, [](SingleAchievement& a) { a.StepCompleted(1); });
}

// Has its own loop because forAll cannot stop early. Further entries of the same type stay
// untouched, and a list without the type is left as it is.
void GameServicesController::unlockFirst(AchievementType type) {
    for (const auto& a : achievements)
        if (a && a->achievementType == type) {
            a->UnlockAchievement();
            return;
        }
}

void GameServicesController::HintUsed() {
    stepAll(AchievementType::USE_HINT_X_TIMES);
    ++hintsUsedStat;
}

void GameServicesController::SkipUsed() {
    stepAll(AchievementType::USE_SKIP_X_TIMES);
    ++skipsUsedStat;
}

// Unlike the other step reports this one has no run counter, so FixSteamStats has nothing to raise
// for videos.
void GameServicesController::RewardedVideoWatched() { stepAll(AchievementType::WATCH_VIDEO_X_TIMES); }

void GameServicesController::MiniGameCompleted() {
    stepAll(AchievementType::FINISH_X_MINIGAMES);
    ++miniGamesCompletedStat;
}

void GameServicesController::ItemCollected() {
    stepAll(AchievementType::COLLECT_X_ITEMS);
    ++itemCollectedStat;
}

void GameServicesController::LevelComplete() {
    // Handles both types in one pass, so counted and timed achievements advance in list order,
    // mixed as they stand. The timed ones go through TimedStepCompleted instead of taking a plain
    // step.
    forAll([](SingleAchievement& a) {
        if (a.achievementType == AchievementType::COMPLETE_X_LEVELS) a.StepCompleted(1);
        else if (a.achievementType == AchievementType::FINISH_X_LEVELS_IN_Y_MINUTES) a.TimedStepCompleted();
    });
    ++levelsCompletedStat;
}

void GameServicesController::AllLevelsCompleted() { unlockFirst(AchievementType::COMPLETE_ALL_LEVELS); }

void GameServicesController::TutorialCompleted() { unlockFirst(AchievementType::TUTORIAL_COMPLETED); }

// The chapter entries share one type, so unlockFirst would unlock the first of them whatever the
// chapter. The name picks the right one: chapter 3 gives FINISH_CHAPTER_3, while chapter 2 leaves
// name empty and returns.
void GameServicesController::ChapterDone(int chapter) {
    std::optional<AchievementName> name;
    if (chapter == 1) name = AchievementName::FINISH_CHAPTER_1;
    else if (chapter == 3) name = AchievementName::FINISH_CHAPTER_3;
    else if (chapter == 5) name = AchievementName::FINISH_CHAPTER_5;
    if (!name) return;
    forType(AchievementType::FINISH_CHAPTER, [&](SingleAchievement& a) {
        if (a.achievementName == *name) a.UnlockAchievement();
    });
}

void GameServicesController::SendScoreToLeaderboard(int score) {
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get())
        client->PublishScoreToLeaderboard(score);
}

void GameServicesController::Initialize() {
    if (initialized) return;
    // Set before the work starts, so a call that comes back in during it returns at once. The flag
    // is not reset here, so a failed update check is not repeated by calling Initialize again.
    initialized = true;
    // Repeats the check from start, so that a call arriving before start also gets a client. The
    // handle is then read anew instead of assuming that the added component has registered itself.
    if (!CustomGoogleGameCenterController::instance) gameObject()->addComponent<CustomGoogleGameCenterController>();
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get()) client->Initialize();
    CheckGameUpdate();
}

void GameServicesController::CheckGameUpdate() {
    // Cleared before asking, because the callback only ever sets it to true. A failed check or one
    // without an update therefore leaves false, not the result of an earlier check. The callback
    // captures nothing and so does not depend on this object still existing.
    Constants::gameUpdateAvailable = false;
    platform::services().gameServices->checkAppUpdate([](platform::AppUpdateInfo info) {
        if (!info.ok) {
            engine::Log::error(kTag, kUpdateCheckFailed + info.error);
            return;
        }
        if (info.updateAvailable) Constants::gameUpdateAvailable = true;
    });
}

void GameServicesController::ShowAchievements() {
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get()) client->ShowAchievements();
}

void GameServicesController::ShowLeaderboard() {
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get()) client->ShowLeaderBoard();
}

void GameServicesController::UpdateAchivements() {
    forAll([](SingleAchievement& a) { a.UpdateAchivement(); });
}

void GameServicesController::ResetAllAchievements() {
    forAll([](SingleAchievement& a) { a.ResetAchievement(); });
}

void GameServicesController::SuccessfulLogIn() {
    // The key's presence alone counts, not its value. This unlocks the tutorial again at each
    // sign-in, which covers a tutorial finished while the player was signed out.
    if (settingsStore().hasKey(kTutorialCompletedKey)) TutorialCompleted();
    // The live event's gate waits for the sign-in.
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get()) backend->LiveOpsPlayerLoggedIn();
}

void GameServicesController::FixSteamStats() {
    // Takes the highest step count among the entries of the type and never lowers the counter.
    // With hintsUsedStat at 2 and entries at 3, 4 and 4 steps it becomes 4; with the counter at 5
    // it stays 5. The counter is passed by reference so that the member itself changes.
    const auto raise = [this](AchievementType type, int& stat) {
        forType(type, [&stat](SingleAchievement& a) { stat = std::max(stat, a.stepsCompleted); });
    };
    raise(AchievementType::USE_HINT_X_TIMES, hintsUsedStat);
    raise(AchievementType::USE_SKIP_X_TIMES, skipsUsedStat);
    raise(AchievementType::COMPLETE_X_LEVELS, levelsCompletedStat);
    raise(AchievementType::FINISH_X_MINIGAMES, miniGamesCompletedStat);
    raise(AchievementType::COLLECT_X_ITEMS, itemCollectedStat);
}

engine::Routine GameServicesController::LateSetStats() { co_await engine::WaitSeconds{0.5f}; }

} // namespace game
