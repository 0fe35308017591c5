#pragma once
// Registers the level types that data may name, with the fields data may
// set and the methods data and delayed calls may call by name. Calling it
// again is harmless.

namespace game {

void registerLevelTypes();

} // namespace game
