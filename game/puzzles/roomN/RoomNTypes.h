#pragma once
// Registers the component types of the puzzles of rooms N1 and N2.

namespace game {

void registerRoomNTypes();

} // namespace game
