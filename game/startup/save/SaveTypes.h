#pragma once
// Registers the progress-record and cloud-save components that data may
// name, with their fields and the methods delayed calls reach by name.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerSaveTypes(engine::TypeRegistry& reg);

} // namespace game
