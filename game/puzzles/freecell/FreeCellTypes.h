#pragma once
// Registers the free-cell board and its tiles.

namespace game {

void registerFreeCellTypes();

} // namespace game
