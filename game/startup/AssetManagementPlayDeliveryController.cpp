#include "game/startup/AssetManagementPlayDeliveryController.h"

namespace game {

void AssetManagementPlayDeliveryController::awake() { instance = this; }

void AssetManagementPlayDeliveryController::FinalLevelsGeneratedCor() { ++levelListChanges; }

void AssetManagementPlayDeliveryController::CheckLevelDownloadState() { ++downloadStateChecks; }

void AssetManagementPlayDeliveryController::StopCheckingOnRepeat() { checkingInternetOnRepeat = false; }

void AssetManagementPlayDeliveryController::NoInternetOnLevelLoadShown() { checkingInternetOnRepeat = true; }

} // namespace game
