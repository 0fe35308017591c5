#pragma once
// Registers every type data may name: the engine's, then each game
// subsystem's (one registration file per subsystem folder). Call at
// start-up, before loading data; calling again is harmless. Returns false,
// with an error line for each, when a type's base was never registered.

namespace game {

bool registerGameTypes();

} // namespace game
