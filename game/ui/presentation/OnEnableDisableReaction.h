#pragma once
// Fires reactionID (Normal) when the component is enabled or disabled, as
// invokeOnEnable and invokeOnDisable ask, while isActive holds.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class OnEnableDisableReaction : public engine::Behaviour {
public:
    bool isActive = true;
    std::string reactionID;
    bool invokeOnEnable = true;
    bool invokeOnDisable = false;

    void SetIsActive(bool active) { isActive = active; }
    void onEnable() override;
    void onDisable() override;
};

} // namespace game
