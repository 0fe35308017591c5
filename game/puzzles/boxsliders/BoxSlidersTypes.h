#pragma once
// Registers the sliders' components.

namespace game {

void registerBoxSlidersTypes();

} // namespace game
