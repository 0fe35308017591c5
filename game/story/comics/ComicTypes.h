#pragma once
// Registers the comic controller and its records (parts, panels, clips) with
// the fields scenes set and the methods bindings and delayed calls name.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerComicTypes(engine::TypeRegistry& reg);

} // namespace game
