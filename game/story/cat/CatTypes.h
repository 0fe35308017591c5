#pragma once
// Registers the pet cat, its animator state and the flying fish with the
// fields scenes set and the reactions bindings call.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerCatTypes(engine::TypeRegistry& reg);

} // namespace game
