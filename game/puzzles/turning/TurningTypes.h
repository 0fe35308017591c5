#pragma once
// Registers the turning-pieces design's component types (safe dials, icon
// discs, stepping pieces).

namespace game {

void registerTurningTypes();

} // namespace game
