#pragma once
// Registers the lens row's components with the type registry.

namespace game {

void registerLensTypes();

} // namespace game
