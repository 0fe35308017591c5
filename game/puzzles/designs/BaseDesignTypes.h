#pragma once
// Registers the tile, swap and turning puzzle designs' component types.

namespace game {

void registerBaseDesignTypes();

} // namespace game
