#pragma once
// Lets scene data send a first-time-user step through the analytics hub.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class FtuEventHelper : public engine::Behaviour {
public:
    void CallFtuEvent(const std::string& stepName);
};

} // namespace game
