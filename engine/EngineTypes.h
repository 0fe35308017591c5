#pragma once
// Registers every engine type that data may name (scene objects, renderers,
// colliders) with the type registry. Calling it again is harmless.

namespace engine {

void registerEngineTypes();

} // namespace engine
