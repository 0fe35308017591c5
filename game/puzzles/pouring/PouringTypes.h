#pragma once
// Registers the pouring puzzles: the tube row and the vial rack.

namespace game {

void registerPouringTypes();

} // namespace game
