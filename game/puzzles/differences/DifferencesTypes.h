#pragma once
// Registers the differences puzzle's components with the type registry.

namespace game {

void registerDifferencesTypes();

} // namespace game
