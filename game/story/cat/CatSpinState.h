#pragma once
// An animator state of the cat: entering it sets its skeletal animation on
// track 0 of the animator's object, looped or not, at its time scale.

#include "engine/animation/StateMachineBehaviour.h"

#include <string>

namespace game {

class CatSpinState : public engine::StateMachineBehaviour {
public:
    std::string animationName;
    float speed = 1;
    bool loop = true;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

} // namespace game
