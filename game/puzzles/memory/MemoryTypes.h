#pragma once
// Registers the memory puzzles (sequence and pairs) with the type registry.

namespace game {

void registerMemoryTypes();

} // namespace game
