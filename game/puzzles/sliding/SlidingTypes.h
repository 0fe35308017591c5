#pragma once
// Registers the token board's and the tile box's types.

namespace game {

void registerSlidingTypes();

} // namespace game
