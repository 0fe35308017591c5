#pragma once
// Plays the hand's tap animation on its CustomSpineActions.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class CustomSpineActions;

class FixSpineHandAnim : public engine::Behaviour {
public:
    static constexpr const char* kTapAnimation = "Hand_Main_Action_1_Tap_Single";
    engine::Handle<CustomSpineActions> spine;
    void PlayHandAnim();
};

} // namespace game
