#pragma once
// The level-pack service as the level runtime calls it: it counts the
// download-state checks and level-list changes it is asked for and keeps
// whether its repeating internet check runs. No level's download state
// changes through it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class AssetManagementPlayDeliveryController : public engine::Behaviour {
public:
    static inline engine::Handle<AssetManagementPlayDeliveryController> instance;

    bool checkingInternetOnRepeat = false;
    int downloadStateChecks = 0;
    int levelListChanges = 0;

    void awake() override;

    void FinalLevelsGeneratedCor(); // the level list has a new order
    void CheckLevelDownloadState();
    void StopCheckingOnRepeat();
    void NoInternetOnLevelLoadShown(); // restarts the repeating check
};

} // namespace game
