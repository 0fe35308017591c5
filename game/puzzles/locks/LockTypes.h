#pragma once
// Registers the code locks' component types with the type registry.

namespace game {

void registerLockTypes();

} // namespace game
