#pragma once
// Registers the animation module's components and records with the type registry.

namespace engine {

void registerAnimationTypes();

} // namespace engine
