#pragma once
// A knob of the radio-waves puzzle, turned about its own position: the
// frequency knob (`frequencyKnob`) or the amplitude knob.

#include "engine/core/Behaviour.h"

namespace game {

class RadioKnob : public engine::Behaviour {
public:
    bool frequencyKnob = false;
};

} // namespace game
