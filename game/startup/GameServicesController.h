#pragma once
// The game-services facade that the rest of the game reports to: hints,
// skips, rewarded videos, mini-games, collected items, finished levels,
// chapters and the tutorial advance the achievements of the matching type in
// list order; scores go to the leaderboard; the service's screens open
// through the client (CustomGoogleGameCenterController, added to this
// object when the scene has none). Initialize, once per run, starts the
// client's sign-in rules and the store's update check, which sets
// Constants::gameUpdateAvailable. After every sign-in the achievements are
// re-synced. The achievements load their stored progress when this enables
// and store it when it disables; without an authored list the built-in one
// serves. The five run counters are not stored. The cloud save of the
// progress record is CloudSavedGames'.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/startup/gameservices/SingleAchievement.h"

#include <memory>
#include <vector>

namespace game {

class GameServicesController : public engine::Behaviour {
public:
    static inline engine::Handle<GameServicesController>& instance = startupStatics.gameServicesController;

    using AchievementType = SingleAchievement::AchievementType;
    using AchievementName = SingleAchievement::AchievementName;

    // Service ids of the built-in list: the achievement's name.
    static constexpr const char* kAllLevelsAchievement = "COMPLETE_ALL_LEVELS";
    static constexpr const char* kTutorialAchievement = "TUTORIAL_COMPLETED";
    static constexpr const char* kUpdateCheckFailed = "AppUpdateManager, Update check failed: ";

    std::vector<std::shared_ptr<SingleAchievement>> achievements;
    int hintsUsedStat = 0;
    int skipsUsedStat = 0;
    int levelsCompletedStat = 0;
    int miniGamesCompletedStat = 0;
    int itemCollectedStat = 0;
    bool initialized = false;

    // The 24 achievements with their targets, each id its name.
    static std::vector<std::shared_ptr<SingleAchievement>> BuiltInAchievements();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void HintUsed();
    void SkipUsed();
    void RewardedVideoWatched();
    void MiniGameCompleted();
    void ItemCollected();
    void LevelComplete();
    void AllLevelsCompleted();
    void TutorialCompleted();
    // Unlocks the chapter achievement of chapters 1, 3 and 5; other chapters have none.
    void ChapterDone(int chapter);
    void SendScoreToLeaderboard(int score);

    // Once per run: the client's sign-in rules and the update check.
    void Initialize();
    void CheckGameUpdate();
    void ShowAchievements();
    void ShowLeaderboard();
    void UpdateAchivements();
    void ResetAllAchievements();
    void SuccessfulLogIn();
    // Raises each run counter to the steps counted by the achievements of its type.
    void FixSteamStats();
    void InitSteamStats() {}
    engine::Routine LateSetStats();

private:
    template <class Each>
    void forAll(Each each);
    template <class Each>
    void forType(AchievementType type, Each each);
    void stepAll(AchievementType type);
    void unlockFirst(AchievementType type);
};

} // namespace game
