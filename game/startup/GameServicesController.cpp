#include "game/startup/GameServicesController.h"

#include "engine/log/Log.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"
#include "game/startup/save/SaveLoadController.h"
#include "platform/Services.h"

#include <functional>
#include <string>

namespace game {

namespace {
constexpr const char* kTag = "GameServicesController";

void whenSignedIn(std::function<void()> then) {
    platform::GameServices& services = *platform::services().gameServices;
    if (services.signedIn()) {
        then();
        return;
    }
    services.signIn([then = std::move(then)](bool ok) {
        if (ok) then();
        else engine::Log::warning(kTag, "sign-in failed");
    });
}
} // namespace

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

void GameServicesController::ChapterDone(int chapter) {
    if (chapter != 1 && chapter != 3 && chapter != 5) return;
    platform::services().gameServices->unlockAchievement("FINISH_CHAPTER_" + std::to_string(chapter));
}

void GameServicesController::Initialize() {
    // The live event's gate waits for the sign-in.
    const auto signedIn = [] {
        if (FirebaseCustomController* backend = FirebaseCustomController::instance.get()) backend->LiveOpsPlayerLoggedIn();
    };
    platform::GameServices& services = *platform::services().gameServices;
    if (services.signedIn()) {
        signedIn();
        return;
    }
    services.signIn([signedIn](bool ok) {
        engine::Log::info(kTag, ok ? "signed in" : "sign-in failed");
        if (ok) signedIn();
    });
}

void GameServicesController::SaveGameProgress() {
    whenSignedIn([] {
        platform::SavedGame game{kCloudSaveName, "Deskbound progress", ProgressRecordWriter::write(SaveLoadController::CurrentRecord())};
        platform::services().gameServices->saveGame(game, [](bool ok) { engine::Log::info(kTag, ok ? "progress saved" : "progress save failed"); });
    });
}

void GameServicesController::LoadGameProgress() {
    whenSignedIn([] {
        platform::services().gameServices->loadGame(kCloudSaveName, [](std::optional<platform::SavedGame> game) {
            if (!game) {
                engine::Log::info(kTag, "no cloud save to load");
                return;
            }
            const ProgressRecordReader::Result read = ProgressRecordReader::read(game->data);
            if (!read.record) {
                engine::Log::warning(kTag, "the cloud save is not a progress record: " + read.error);
                return;
            }
            SaveLoadController::ApplyRecord(*read.record);
        });
    });
}

} // namespace game
