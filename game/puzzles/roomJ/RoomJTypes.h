#pragma once
// Registers the component types of the puzzles of rooms J2 and J3.

namespace game {

void registerRoomJTypes();

} // namespace game
