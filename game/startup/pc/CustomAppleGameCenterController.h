#pragma once
// The Apple game-services controller: on this build it only takes its
// static instance when it wakes and keeps a signed-in flag nothing sets.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class CustomAppleGameCenterController : public engine::Behaviour {
public:
    static inline engine::Handle<CustomAppleGameCenterController>& instance = startupStatics.customAppleGameCenterController;

    bool loggedIn = false;

    void awake() override { instance = this; }
};

} // namespace game
