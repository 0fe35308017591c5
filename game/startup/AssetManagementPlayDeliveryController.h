#pragma once
// The level-pack service as the level runtime calls it: it counts the
// download-state checks and level-list changes it is asked for, keeps
// whether its repeating internet check runs, and answers the download wall:
// hit once the tutorial room is done ("isDiaryButtonActive") and the next two
// levels are not all available. No level's download state changes through it.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class AssetManagementPlayDeliveryController : public engine::Behaviour {
public:
    static inline engine::Handle<AssetManagementPlayDeliveryController>& instance = startupStatics.assetManagementPlayDeliveryController;

    bool checkingInternetOnRepeat = false;
    int downloadStateChecks = 0;
    int levelListChanges = 0;
    int levelsFinished = 0;
    std::string lastWallHitLocation;

    void awake() override;

    void FinalLevelsGeneratedCor(); // the level list has a new order
    void CheckLevelDownloadState();
    void StopCheckingOnRepeat();
    void NoInternetOnLevelLoadShown(); // restarts the repeating check
    bool DidHitTheWall() const;
    // Back to the main menu with the level-failed dialog; `location` names the caller.
    void LevelsLoadedWallHit(const std::string& location);
    void LevelFinishedReaction() { ++levelsFinished; }
};

} // namespace game
