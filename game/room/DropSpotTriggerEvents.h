#pragma once
// Scene events a drop spot runs when the dragged object named
// `interactableName` enters or leaves it.

#include "engine/core/PersistentCall.h"

#include <string>

namespace game {

struct DropSpotTriggerEvents {
    std::string interactableName; // the dragged object's interactable name
    engine::PersistentCallList onTriggerEnter;
    engine::PersistentCallList onTriggerExit;

    void Invoke(bool enter) const;
};

} // namespace game
