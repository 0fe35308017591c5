#pragma once
// Registers the small puzzle parts of the first rooms.

namespace game {

void registerRoomATypes();

} // namespace game
