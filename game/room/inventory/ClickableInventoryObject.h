#pragma once
// A bar item that only shows: pointer input does nothing.

#include "game/room/inventory/InventoryObject.h"

namespace game {

class ClickableInventoryObject : public InventoryObject {};

} // namespace game
