#pragma once
// Registers the stamp sheet's types.

namespace game {

void registerStampsTypes();

} // namespace game
