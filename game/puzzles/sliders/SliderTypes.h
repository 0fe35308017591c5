#pragma once
// Registers the cupboard sliders' components with the type registry.

namespace game {

void registerSliderTypes();

} // namespace game
