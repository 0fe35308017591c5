#pragma once
// Registers the moving dots (controller and dot) with the type registry.

namespace game {

void registerDotsTypes();

} // namespace game
