#include "game/startup/AssetManagementPlayDeliveryController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

void AssetManagementPlayDeliveryController::awake() { instance = this; }

namespace {
constexpr const char* kTag = "AssetManagementPlayDeliveryController";
}

void AssetManagementPlayDeliveryController::FinalLevelsGeneratedCor() {
    engine::Log::info(kTag, "the level packs follow the new level order");
}

void AssetManagementPlayDeliveryController::CheckLevelDownloadState() {
    engine::Log::info(kTag, "CheckLevelDownloadState called");
    platform::services().packs->requestStates(externalGroupLabels, [](const std::vector<platform::PackStatus>& states) {
        if (states.empty()) engine::Log::error(kTag, "CheckLevelDownloadState: no pack states");
        for (const platform::PackStatus& s : states)
            engine::Log::info(kTag, "pack " + s.name + ": " + std::string(engine::packStateName(s.state)) +
                                        (s.error.empty() ? "" : " error: " + s.error));
    });
}

void AssetManagementPlayDeliveryController::LevelFinishedReaction() { engine::Log::info(kTag, "level finished"); }

void AssetManagementPlayDeliveryController::StopCheckingOnRepeat() { checkingInternetOnRepeat = false; }

void AssetManagementPlayDeliveryController::NoInternetOnLevelLoadShown() { checkingInternetOnRepeat = true; }

bool AssetManagementPlayDeliveryController::DidHitTheWall() const {
    if (settingsStore().getInt("isDiaryButtonActive", 0) != 1) return false;
    LevelOrder* order = LevelOrder::instance.get();
    return order && !order->IsNextLevelsDownlaoded(2);
}

void AssetManagementPlayDeliveryController::LevelsLoadedWallHit(const std::string& location) {
    engine::Log::info(kTag, "download wall hit at " + location);
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

} // namespace game
