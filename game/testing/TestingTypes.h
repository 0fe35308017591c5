#pragma once
// Registers the test automation's component types with the TypeRegistry.

namespace game {

void registerTestingTypes();

} // namespace game
