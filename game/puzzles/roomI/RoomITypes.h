#pragma once
// Registers the component types of the puzzles of rooms I2 and I5.

namespace game {

void registerRoomITypes();

} // namespace game
