#pragma once
// One achievement: which game event advances it, its target, the progress
// counted here and what the game service has confirmed. Progress is stored
// in the settings store under "AchievementSaved" + the name as the JSON of
// the fields from isIncremental to numberOfMinutes (enumerations as
// numbers); loading overwrites the fields present, ids and targets included.
// What cannot be sent (no client, signed out, refused) sets the waiting flag
// key and goes out again at the re-sync after the next sign-in. Assets are
// held by shared pointer: a service's late answer finds a dropped one gone.

#include "engine/util/DateTime.h"
#include "engine/util/EnumNames.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game {

class SingleAchievement : public std::enable_shared_from_this<SingleAchievement> {
public:
    enum class AchievementType {
        TUTORIAL_COMPLETED = 0,
        USE_HINT_X_TIMES = 1,
        USE_SKIP_X_TIMES = 2,
        WATCH_VIDEO_X_TIMES = 3,
        COMPLETE_X_LEVELS = 4,
        COMPLETE_ALL_LEVELS = 5,
        FINISH_X_LEVELS_IN_Y_MINUTES = 6,
        FINISH_X_MINIGAMES = 7,
        COLLECT_X_ITEMS = 8,
        FINISH_CHAPTER = 9,
    };
    enum class AchievementName {
        USE_HINT_3_TIMES = 0,
        USE_HINT_6_TIMES = 1,
        USE_HINT_9_TIMES = 2,
        USE_SKIP_1_TIME = 3,
        USE_SKIP_3_TIMES = 4,
        USE_SKIP_5_TIMES = 5,
        WATCH_5_REWARDED_VIDEOS = 6,
        WATCH_10_REWARDED_VIDEOS = 7,
        WATCH_20_REWARDED_VIDEOS = 8,
        WATCH_50_REWARDED_VIDEOS = 9,
        COMPLETE_10_LEVELS = 10,
        COMPLETE_50_LEVELS = 11,
        COMPLETE_100_LEVELS = 12,
        COMPLETE_ALL_LEVELS = 13,
        TUTORIAL_COMPLETED = 14,
        FINISH_3_LEVELS_IN_10_MINUTES = 15,
        FINISH_5_LEVELS_IN_10_MINUTES = 16,
        FINISH_10_MINIGAMES = 17,
        FINISH_30_MINIGAMES = 18,
        FINISH_50_MINIGAMES = 19,
        COLLECT_50_ITEMS = 20,
        FINISH_CHAPTER_1 = 21,
        FINISH_CHAPTER_3 = 22,
        FINISH_CHAPTER_5 = 23,
    };

    static constexpr const char* kSavedKeyPrefix = "AchievementSaved";
    static constexpr const char* kWaitingValue = "sss";

    bool isIncremental = false;
    std::string googleAchId;
    std::string appleAchId;
    std::string steamAchId;
    std::string huaweiAchId;
    AchievementName achievementName = AchievementName::USE_HINT_3_TIMES;
    AchievementType achievementType = AchievementType::TUTORIAL_COMPLETED;
    int steps = 1;
    int stepsCompleted = 0;
    int stepsSentToServer = 0;
    bool achievementDone = false;
    bool unlockedOnServer = false;
    int numberOfMinutes = 0;
    std::vector<engine::DateTime> timesOfSteps; // this run only, never stored

    // The asset's settings key: "AchievementSaved" + the name.
    std::string SavedKey() const;
    nlohmann::ordered_json ToJson() const;
    // Overwrites the fields the JSON holds with a value of the right kind;
    // other keys and values are ignored.
    void FromJson(const nlohmann::json& json);

    void OnEnable() { LoadAchivs(); }
    void OnDisable() { SaveAchievement(); }

    void LoadAchivs();
    void SaveAchievement() const;
    void ResetAchievement();
    void StepCompleted(int n);
    void TimedStepCompleted();
    void CheckTimedAchievement();
    void UnlockAchievement(bool isRetry);
    void UnlockAchievement() { UnlockAchievement(false); }
    void IncrementAchievementWithCallback(int n);
    void IncrementAchievement(int n);
    void UpdateAchivement();
    void SetAchievementProgress(float) {}
    void SetAchievementProgress(int, int) {}

private:
    void markDone();

    // Reports sent whose answer has not come: a re-sync does not send them twice.
    bool unlockInFlight_ = false;
    int stepsInFlight_ = 0;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::SingleAchievement::AchievementType, TUTORIAL_COMPLETED, USE_HINT_X_TIMES, USE_SKIP_X_TIMES,
                     WATCH_VIDEO_X_TIMES, COMPLETE_X_LEVELS, COMPLETE_ALL_LEVELS, FINISH_X_LEVELS_IN_Y_MINUTES,
                     FINISH_X_MINIGAMES, COLLECT_X_ITEMS, FINISH_CHAPTER);

DESKBOUND_ENUM_NAMES(game::SingleAchievement::AchievementName, USE_HINT_3_TIMES, USE_HINT_6_TIMES, USE_HINT_9_TIMES,
                     USE_SKIP_1_TIME, USE_SKIP_3_TIMES, USE_SKIP_5_TIMES, WATCH_5_REWARDED_VIDEOS,
                     WATCH_10_REWARDED_VIDEOS, WATCH_20_REWARDED_VIDEOS, WATCH_50_REWARDED_VIDEOS, COMPLETE_10_LEVELS,
                     COMPLETE_50_LEVELS, COMPLETE_100_LEVELS, COMPLETE_ALL_LEVELS, TUTORIAL_COMPLETED,
                     FINISH_3_LEVELS_IN_10_MINUTES, FINISH_5_LEVELS_IN_10_MINUTES, FINISH_10_MINIGAMES,
                     FINISH_30_MINIGAMES, FINISH_50_MINIGAMES, COLLECT_50_ITEMS, FINISH_CHAPTER_1, FINISH_CHAPTER_3,
                     FINISH_CHAPTER_5);
