#pragma once
// Registers the magnet safe's and the tablet's components.

namespace game {

void registerMagnetSafeTypes();

} // namespace game
