#pragma once
// Registers the radio-waves puzzle's components.

namespace game {

void registerWavesTypes();

} // namespace game
