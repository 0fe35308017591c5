#pragma once
// Registers the laser ring's components and its connection record.

namespace game {

void registerLaserRingTypes();

} // namespace game
