#pragma once
// Registers the knight's tour's types.

namespace game {

void registerKnightTypes();

} // namespace game
