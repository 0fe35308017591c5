#pragma once
// Registers the desk buttons' and the headphone cable's components.

namespace game {

void registerDeskTypes();

} // namespace game
