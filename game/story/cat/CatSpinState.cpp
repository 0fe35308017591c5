/*
 * Entering the state starts a named skeletal animation on the animator's own object; without a
 * skeleton component or a name it changes nothing.
 */
#include "game/story/cat/CatSpinState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAnimationState.h"

namespace game {

void CatSpinState::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::SkeletonAnimation* skeleton = animator.gameObject()->getComponent<engine::SkeletonAnimation>();
    if (!skeleton || animationName.empty()) return;
    // state() is read on the next line, so a skeleton not set up yet is initialised first.
    if (!skeleton->isValid()) skeleton->initialize();
    engine::SkeletonAnimationState* state = skeleton->state();
    if (!state) return;
    if (auto entry = state->setAnimation(0, animationName, loop)) entry->timeScale = speed;
}

} // namespace game
