#pragma once
// The player's balances of coins, hints and skips as the rest of the game
// reads them, and the per-level use counters that the level reports read.
// Balances live in memory for the run; rewards add to them.

#include "game/economy/EconomyStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct RewardableItem;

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

    struct Grant {
        ItemType itemType;
        int amount;
        std::string source, placement;
    };
    std::vector<Grant> grants; // every grant of the run, in order

    // Adds every entry of the reward to its balance; an entry of another
    // type than coins, hints or skips is logged and skipped.
    void RewardItem(const RewardableItem& item, const std::string& source, const std::string& placement);
    void AddHints(int amount, const std::string& source, const std::string& placement);
};

} // namespace game

template <>
struct engine::EnumInfo<game::EconomyManager::ItemType> {
    using S = game::EconomyManager::ItemType;
    static constexpr std::array names{
        std::pair{S::Coins, std::string_view("Coins")},
        std::pair{S::Hints, std::string_view("Hints")},
        std::pair{S::Skips, std::string_view("Skips")},
        std::pair{S::Energy, std::string_view("Energy")},
        std::pair{S::EnergyHoursFree, std::string_view("EnergyHoursFree")},
        std::pair{S::SpecialOffer, std::string_view("SpecialOffer")},
    };
};
