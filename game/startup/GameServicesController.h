#pragma once
// The game-services facade as the level runtime reports to it: scores go to
// the leaderboard, finished levels step the levels achievement, and the
// all-levels and tutorial achievements are unlocked, all through the
// platform's game-services service. From the settings it signs in once per
// run (Initialize) and saves or loads the progress record under one cloud
// save name, signing in first when needed; a cloud record that is not a
// progress record is logged and not applied.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class GameServicesController : public engine::Behaviour {
public:
    static inline engine::Handle<GameServicesController>& instance = startupStatics.gameServicesController;

    static constexpr const char* kLeaderboardId = "leaderboard_total_score";
    static constexpr const char* kCompleteLevelsAchievement = "COMPLETE_X_LEVELS";
    static constexpr const char* kAllLevelsAchievement = "COMPLETE_ALL_LEVELS";
    static constexpr const char* kTutorialAchievement = "TUTORIAL_COMPLETED";

    void awake() override;

    void SendScoreToLeaderboard(int score);
    void LevelComplete();
    void AllLevelsCompleted();
    void TutorialCompleted();
    // Unlocks the chapter achievement of chapters 1, 3 and 5; other chapters have none.
    void ChapterDone(int chapter);

    static constexpr const char* kCloudSaveName = "progress";
    // Signs the player in to the game services (once a sign-in succeeded, later calls do nothing).
    void Initialize();
    // Write or read the progress record in the cloud save, once signed in.
    void SaveGameProgress();
    void LoadGameProgress();
};

} // namespace game
