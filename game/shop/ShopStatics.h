#pragma once
// The shop subsystem's process-wide values: every mutable static of its
// classes is a field here, which the classes name through static
// references (`Class::name`). Main thread only; resetGameState puts each
// back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <string>
#include <vector>

namespace game {

class ShopDialogMain;
class ShopMenuBook;

struct ShopStatics {
    engine::Handle<ShopDialogMain> shopDialogMain;
    engine::Handle<ShopMenuBook> shopMenuBook;
    // The older sorters' built-in orders.
    std::vector<std::string> coinsItemsOrder{"money_pack_video", "special_offer", "money_pack_5", "money_pack_4",
                                             "money_pack_3",     "money_pack_2",  "money_pack_1", "money_pack_0"};
    std::vector<std::string> hintsItemsOrder{"starter_pack", "special_offer", "hint_pack_video", "hint_pack_4",
                                             "hint_pack_3",  "hint_pack_2",   "hint_pack_1",     "hint_pack_0"};

    bool operator==(const ShopStatics&) const = default;
};

inline StateOwner<ShopStatics> shopStatics{"shop"};

} // namespace game
