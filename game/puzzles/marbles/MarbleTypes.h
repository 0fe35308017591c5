#pragma once
// Registers the marble rings (controller, rings and marbles) with the type registry.

namespace game {

void registerMarbleTypes();

} // namespace game
