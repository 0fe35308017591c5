#include "game/startup/GameServicesController.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

#include <string>

namespace game {

namespace {
constexpr const char* kTag = "GameServicesController";
}

void GameServicesController::awake() { instance = this; }

void GameServicesController::SendScoreToLeaderboard(int score) {
    engine::Log::info(kTag, "leaderboard score " + std::to_string(score));
    platform::services().gameServices->submitScore(kLeaderboardId, score);
}

void GameServicesController::LevelComplete() {
    platform::services().gameServices->incrementAchievement(kCompleteLevelsAchievement, 1);
}

void GameServicesController::AllLevelsCompleted() {
    platform::services().gameServices->unlockAchievement(kAllLevelsAchievement);
}

void GameServicesController::TutorialCompleted() {
    platform::services().gameServices->unlockAchievement(kTutorialAchievement);
}

void GameServicesController::Initialize() {
    platform::GameServices& services = *platform::services().gameServices;
    if (services.signedIn()) return;
    services.signIn([](bool ok) { engine::Log::info(kTag, ok ? "signed in" : "sign-in failed"); });
}

} // namespace game
