#pragma once
// Registers the component types of the puzzles of rooms H4 and H5.

namespace game {

void registerRoomHTypes();

} // namespace game
