/*
 * Keeps handles to the registered skeleton animations and advances them in one pass per step().
 * current() gets the system from the running frame loop, in its Skeletons phase, and gives null
 * without a loop or a world.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include "engine/core/LoopService.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace engine {

SkeletonSystem* SkeletonSystem::current() {
    FrameLoop* loop = FrameLoop::current();
    return loop && loop->hasWorld() ? &loopService<SkeletonSystem>(*loop, FramePhase::Skeletons) : nullptr;
}

// Adding twice keeps one entry, so a skeleton is not advanced twice in a step.
void SkeletonSystem::add(SkeletonAnimation& skeleton) {
    Handle<SkeletonAnimation> h(&skeleton);
    if (std::find(skeletons_.begin(), skeletons_.end(), h) == skeletons_.end()) skeletons_.push_back(h);
}

void SkeletonSystem::remove(SkeletonAnimation& skeleton) {
    std::erase(skeletons_, Handle<SkeletonAnimation>(&skeleton));
}

void SkeletonSystem::step() {
    const TimeState& time = Time::state();
    // Iterating a copy keeps the loop valid when the list changes; a skeleton added meanwhile
    // waits for the next step.
    const std::vector<Handle<SkeletonAnimation>> due = skeletons_; // updates may enable or disable others
    for (const Handle<SkeletonAnimation>& h : due) {
        SkeletonAnimation* s = h.get();
        if (s && s->isActiveAndEnabled()) s->update(s->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Handles whose skeleton is gone are dropped here; disabled ones stay until remove().
    std::erase_if(skeletons_, [](const Handle<SkeletonAnimation>& h) { return !h; });
}

} // namespace engine
