#pragma once
// Registers the puzzles of the G rooms with the type registry.

namespace game {

void registerRoomGTypes();

} // namespace game
