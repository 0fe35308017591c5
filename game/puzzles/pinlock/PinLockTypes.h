#pragma once
// Registers the pin lock's components with the type registry.

namespace game {

void registerPinLockTypes();

} // namespace game
