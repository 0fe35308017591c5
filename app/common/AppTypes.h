#pragma once
// Registers every type the game's data may name: the engine's and the game's.
// The game and the tools call it before reading content.

namespace app {

void registerAllTypes();

} // namespace app
