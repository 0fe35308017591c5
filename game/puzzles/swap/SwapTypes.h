#pragma once
// Registers the swap family's types beyond the base board.

namespace game {
void registerSwapTypes();
}
