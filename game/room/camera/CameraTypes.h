#pragma once
// Registers the room camera's types (camera controller, background,
// parallax) with the fields and methods data may name.

namespace game {

void registerCameraTypes();

} // namespace game
