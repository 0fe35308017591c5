#pragma once
// The progress record's and cloud saves' process-wide values: the `instance`
// of each of their components, named by the classes through static
// references. Main thread only; resetGameState puts each back to null.

#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class AndroidCloudSaveLoad;
class SaveLoadController;
class CloudSavedGames;

struct SaveStatics {
    engine::Handle<AndroidCloudSaveLoad> androidCloudSaveLoad;
    engine::Handle<SaveLoadController> saveLoadController;
    engine::Handle<CloudSavedGames> cloudSavedGames;

    bool operator==(const SaveStatics&) const = default;
};

inline StateOwner<SaveStatics> saveStatics{"save"};

} // namespace game
