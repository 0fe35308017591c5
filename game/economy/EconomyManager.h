#pragma once
// The player's balances of coins, hints and skips as the rest of the game
// reads them, and the per-level use counters that the level reports read.
// Balances live in memory for the run; nothing spends or grants them.

#include "game/economy/EconomyStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace game {

class EconomyManager : public engine::Behaviour {
public:
    enum class ItemType { Coins = 0, Hints = 1, Skips = 2, Energy = 3, EnergyHoursFree = 4, SpecialOffer = 5 };

    static inline engine::Handle<EconomyManager>& instance = economyStatics.economyManager;

    int coins = 0;
    int hints = 0;
    int skips = 0;
    // Raised when a balance changed, for the screens that show them.
    engine::Event<> refreshInventory;

    int numberOfHintsOnLevel = 0;
    int numberOfSkipsOnLevel = 0;
    int numberOfMGOnLevel = 0; // mini-game skips over the whole run; Setup keeps it
    int numberOfCoinsOnLevel = 0;
    int numberOfCoinsRecivedOnLevel = 0;
    int numberOfSkipsRecivedOnLevel = 0;

    void awake() override;

    // Coins, Hints or Skips; 0 for every other type.
    int GetBalance(ItemType type) const;
    // A level has fully loaded: the per-level counters start again from 0.
    void Setup();
};

} // namespace game
