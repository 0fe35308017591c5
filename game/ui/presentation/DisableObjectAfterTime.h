#pragma once
// Deactivates its object `time` seconds after each enable (a delayed call,
// which runs even though the object goes inactive meanwhile).

#include "engine/core/Behaviour.h"

namespace game {

class DisableObjectAfterTime : public engine::Behaviour {
public:
    float time = 1;
    void onEnable() override { invoke("Disable", time); }
    void Disable();
};

} // namespace game
