#pragma once
// Registers the arrow box's components with the type registry.

namespace game {

void registerArrowBoxTypes();

} // namespace game
