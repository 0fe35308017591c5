#pragma once
// Registers the line-drawing puzzle with the type registry.

namespace game {

void registerLineTypes();

} // namespace game
