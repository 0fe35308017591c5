#pragma once
// Registers the wheel's types that data may name, with their fields and
// the methods buttons and delayed calls may call by name.

namespace game {

void registerWheelTypes();

} // namespace game
