#pragma once
// Registers the mirrors' and the pigpen dial's components.

namespace game {

void registerMirrorTypes();

} // namespace game
