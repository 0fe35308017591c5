#pragma once
// Registers the diary, its tap areas and the diary object of the first room
// with the fields scenes set and the methods bindings and delayed calls name.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerDiaryTypes(engine::TypeRegistry& reg);

} // namespace game
