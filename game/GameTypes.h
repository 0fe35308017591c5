#pragma once
// Registers the game's component and record types (and, first, the engine's)
// with the fields data may set and the methods data and delayed calls may
// call by name. Call at start-up, before loading data; calling again is
// harmless.

namespace game {

void registerGameTypes();

} // namespace game
