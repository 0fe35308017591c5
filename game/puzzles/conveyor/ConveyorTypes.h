#pragma once
// Registers the conveyor picture's types.

namespace game {

void registerConveyorTypes();

} // namespace game
