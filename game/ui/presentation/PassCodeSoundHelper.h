#pragma once
// Fires "PasscodeSound" (Normal) the first time it is enabled, never again.

#include "engine/core/Behaviour.h"

namespace game {

class PassCodeSoundHelper : public engine::Behaviour {
public:
    bool onlyOnce = false;
    void onEnable() override;
};

} // namespace game
