#include "game/startup/AssetManagementPlayDeliveryController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/ui/UIManager.h"

namespace game {

void AssetManagementPlayDeliveryController::awake() { instance = this; }

void AssetManagementPlayDeliveryController::FinalLevelsGeneratedCor() { ++levelListChanges; }

void AssetManagementPlayDeliveryController::CheckLevelDownloadState() { ++downloadStateChecks; }

void AssetManagementPlayDeliveryController::StopCheckingOnRepeat() { checkingInternetOnRepeat = false; }

void AssetManagementPlayDeliveryController::NoInternetOnLevelLoadShown() { checkingInternetOnRepeat = true; }

bool AssetManagementPlayDeliveryController::DidHitTheWall() const {
    if (settingsStore().getInt("isDiaryButtonActive", 0) != 1) return false;
    LevelOrder* order = LevelOrder::instance.get();
    return order && !order->IsNextLevelsDownlaoded(2);
}

void AssetManagementPlayDeliveryController::LevelsLoadedWallHit(const std::string& location) {
    lastWallHitLocation = location;
    engine::Log::info("AssetManagementPlayDeliveryController", "download wall hit at " + location);
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

} // namespace game
