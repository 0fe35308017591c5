/*
 * Finds or makes the system of a frame loop and steps its animators, then its animations. The list
 * of systems holds weak pointers, while the hook added to the loop holds the strong one. Each step
 * works on handles, so items may be added, removed or destroyed while it runs.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// One entry per loop; the loop's hook owns the system, so an entry expires
// with its loop.
std::vector<std::weak_ptr<AnimationSystem>>& systems() {
    static std::vector<std::weak_ptr<AnimationSystem>> s;
    return s;
}

std::shared_ptr<AnimationSystem> systemOf(FrameLoop* loop, bool make) {
    auto& all = systems();
    // Expired entries go first, before the search and even when there is no current loop.
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& w) { return w.expired(); }), all.end());
    if (!loop) return nullptr;
    for (const auto& w : all) {
        auto s = w.lock();
        if (s && s->loop() == loop) return s;
    }
    if (!make) return nullptr;
    auto s = std::make_shared<AnimationSystem>(*loop);
    // The lambda's copy of the pointer keeps the system alive; without it the raw pointer
    // current() returns would dangle.
    loop->addHook(FramePhase::Animators, [s] { s->step(); });
    all.push_back(s);
    return s;
}

} // namespace

AnimationSystem* AnimationSystem::current() { return systemOf(FrameLoop::current(), true).get(); }

AnimationSystem* AnimationSystem::find() { return systemOf(FrameLoop::current(), false).get(); }

template <class T>
void AnimationSystem::addTo(std::vector<Handle<T>>& list, T* item) {
    Handle<T> h(item);
    // Adding an item twice keeps its first place, so it is updated once a frame.
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

template <class T>
void AnimationSystem::removeFrom(std::vector<Handle<T>>& list, T* item) {
    Handle<T> h(item);
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

template <class T>
void AnimationSystem::run(std::vector<Handle<T>>& list) {
    // Items enabled during the step wait for the next frame; dead ones go.
    std::vector<Handle<T>> due = list;
    // An earlier item's update may destroy or disable a later one, so each handle is resolved and
    // its item's state checked just before use.
    for (const Handle<T>& h : due) {
        T* item = h.get();
        if (item && item->isActiveAndEnabled()) item->update(item->frameDelta());
    }
    // Cleans the live list, not the copy, so items added during the step are kept.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<T>& h) { return !h; }), list.end());
}

void AnimationSystem::add(Animator* animator) { addTo(animators_, animator); }
void AnimationSystem::remove(Animator* animator) { removeFrom(animators_, animator); }
void AnimationSystem::add(Animation* animation) { addTo(animations_, animation); }
void AnimationSystem::remove(Animation* animation) { removeFrom(animations_, animation); }
size_t AnimationSystem::animatorCount() const { return animators_.size(); }

void AnimationSystem::step() {
    run(animators_);
    run(animations_);
}

} // namespace engine
