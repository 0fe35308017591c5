#pragma once
// Registers the scene scripts of rooms O1 to O3.

namespace game {
void registerRoomOTypes();
}
