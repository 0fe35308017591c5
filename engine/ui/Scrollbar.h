#pragma once
// A scroll bar's value (0..1) and its change event; a ScrollRect keeps it
// in step with its content.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class Scrollbar : public Behaviour {
public:
    float value = 1;
    Event<float> onValueChanged;

    void setValue(float v); // clamped; raises onValueChanged when it changes
};

} // namespace engine
