#pragma once
// The shop subsystem's process-wide values: every mutable static of its
// classes is a field here, which the classes name through static
// references (`Class::name`). Main thread only; resetGameState puts each
// back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class ShopDialogMain;
class ShopMenuBook;

struct ShopStatics {
    engine::Handle<ShopDialogMain> shopDialogMain;
    engine::Handle<ShopMenuBook> shopMenuBook;

    bool operator==(const ShopStatics&) const = default;
};

inline StateOwner<ShopStatics> shopStatics{"shop"};

} // namespace game
