#pragma once
// Registers the line-drawing puzzle and the pattern lock with the type registry.

namespace game {

void registerLineTypes();

} // namespace game
