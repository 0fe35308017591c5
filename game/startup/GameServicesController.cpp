#include "game/startup/GameServicesController.h"

#include "engine/log/Log.h"

#include <string>

namespace game {

namespace {
constexpr const char* kTag = "GameServicesController";
}

void GameServicesController::awake() { instance = this; }

void GameServicesController::SendScoreToLeaderboard(int score) {
    leaderboardScore = score;
    engine::Log::info(kTag, "leaderboard score " + std::to_string(score));
}

void GameServicesController::LevelComplete() { ++levelsCompleted; }

void GameServicesController::AllLevelsCompleted() { allLevelsCompletedUnlocked = true; }

void GameServicesController::TutorialCompleted() { tutorialCompletedUnlocked = true; }

} // namespace game
