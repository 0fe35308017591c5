#pragma once
// Registers the edge-matching board's and the coin counter's types.

namespace game {

void registerEdgeTilesTypes();

} // namespace game
