#pragma once
// The game-services facade as the level runtime reports to it: the score
// last published to the leaderboard, the levels completed, and the unlocked
// all-levels and tutorial achievements, kept in memory for the run.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class GameServicesController : public engine::Behaviour {
public:
    static inline engine::Handle<GameServicesController>& instance = startupStatics.gameServicesController;

    int leaderboardScore = 0;
    int levelsCompleted = 0;
    bool allLevelsCompletedUnlocked = false;
    bool tutorialCompletedUnlocked = false;

    void awake() override;

    void SendScoreToLeaderboard(int score);
    void LevelComplete();
    void AllLevelsCompleted();
    void TutorialCompleted();
};

} // namespace game
