#pragma once
// Registers the arrow grid's components with the type registry.

namespace game {

void registerArrowGridTypes();

} // namespace game
