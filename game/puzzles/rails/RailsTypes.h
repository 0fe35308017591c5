#pragma once
// Registers the knobs-on-rails puzzle's components and its rail record.

namespace game {

void registerRailsTypes();

} // namespace game
