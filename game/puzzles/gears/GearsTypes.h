#pragma once
// Registers the gears puzzle's components.

namespace game {

void registerGearsTypes();

} // namespace game
