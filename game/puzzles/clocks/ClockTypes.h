#pragma once
// Registers the clocks' components with the type registry.

namespace game {

void registerClockTypes();

} // namespace game
