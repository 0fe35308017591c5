#pragma once
// Registers the comics, the diary and the pet cat in one call.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerStoryExtrasTypes(engine::TypeRegistry& reg);

} // namespace game
