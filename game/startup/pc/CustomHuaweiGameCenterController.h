#pragma once
// The Huawei game-services controller: on this build it only takes its
// static instance when it wakes and keeps sign-in flags nothing sets.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class CustomHuaweiGameCenterController : public engine::Behaviour {
public:
    static inline engine::Handle<CustomHuaweiGameCenterController>& instance = startupStatics.customHuaweiGameCenterController;

    bool isLoggedIn = false;
    bool currentlyLoggingIn = false;
    bool initialized = false;
    bool newMethods = true;

    void awake() override { instance = this; }
};

} // namespace game
