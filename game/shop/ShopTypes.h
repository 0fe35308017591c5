#pragma once
// Registers the shop's types that data may name, with the fields data may
// set and the methods data and delayed calls may call by name. Calling it
// again is harmless.

namespace game {

void registerShopTypes();

} // namespace game
