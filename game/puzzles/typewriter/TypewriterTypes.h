#pragma once
// Registers the typewriter, its keys and its carriage.

namespace game {

void registerTypewriterTypes();

} // namespace game
