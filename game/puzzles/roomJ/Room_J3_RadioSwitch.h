#pragma once
// Marks the radio's slider knob (on its collider): a press on it takes the slider.

#include "engine/core/Behaviour.h"

namespace game {

class Room_J3_RadioSwitch : public engine::Behaviour {};

} // namespace game
