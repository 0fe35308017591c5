#pragma once
// Registers the star map's components with the type registry.

namespace game {

void registerStarMapTypes();

} // namespace game
