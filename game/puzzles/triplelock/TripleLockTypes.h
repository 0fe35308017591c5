#pragma once
// Registers the triple lock's components.

namespace game {

void registerTripleLockTypes();

} // namespace game
