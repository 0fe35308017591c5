#pragma once
// Process-wide values of the game's access to the engine (EngineAccess) and
// of the cheat switch (CheatAccess).
// Main thread only; resetGameState puts each back to the value written here.

#include "game/GameState.h"

#include <memory>

namespace engine {
class SettingsStore;
} // namespace engine

namespace game {

struct CoreStatics {
    std::shared_ptr<engine::SettingsStore> fallbackStore; // in memory, made when first needed
    bool fallbackWarned = false;
    bool cheatsAllowed = false; // the game was started with --cheats

    bool operator==(const CoreStatics&) const = default;
};

inline StateOwner<CoreStatics> coreStatics{"core"};

} // namespace game
