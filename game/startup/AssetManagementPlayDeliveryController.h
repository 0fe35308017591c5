#pragma once
// The level-pack service as the level runtime calls it: it asks the
// platform's pack delivery for the states of the level packs (the answer is
// logged; no level's download state changes through it yet), keeps whether
// its repeating internet check runs, and answers the download wall: hit once
// the tutorial room is done ("isDiaryButtonActive") and the next two levels
// are not all available.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class AssetManagementPlayDeliveryController : public engine::Behaviour {
public:
    static inline engine::Handle<AssetManagementPlayDeliveryController>& instance = startupStatics.assetManagementPlayDeliveryController;

    bool checkingInternetOnRepeat = false;
    // The level packs, in the level list's order.
    std::vector<std::string> externalGroupLabels{"on_demand_level_pack_0", "on_demand_level_pack_1",
                                                 "on_demand_level_pack_2"};

    void awake() override;

    void FinalLevelsGeneratedCor(); // the level list has a new order
    void CheckLevelDownloadState();
    void StopCheckingOnRepeat();
    void NoInternetOnLevelLoadShown(); // restarts the repeating check
    bool DidHitTheWall() const;
    // Back to the main menu with the level-failed dialog; `location` names the caller.
    void LevelsLoadedWallHit(const std::string& location);
    void LevelFinishedReaction();
};

} // namespace game
