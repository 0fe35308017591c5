#pragma once
// Negative feedback for calls authored in data: the "negative" sound with
// the nope vibration, or the vibration alone.

#include "engine/core/Behaviour.h"

namespace game {

class NegativeReaction : public engine::Behaviour {
public:
    void InvokeNegative();
    void InvokeNegativeNoSound();
};

} // namespace game
