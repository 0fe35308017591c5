#pragma once
// Registers the coin rings and their buttons.

namespace game {

void registerCoinRingsTypes();

} // namespace game
