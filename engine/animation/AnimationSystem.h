#pragma once
// Runs the enabled animators, then the enabled legacy animations, once a
// frame in the frame loop's Animators step (after Update and its routines
// and delayed calls, before LateUpdate), in the order they were enabled.
// Each frame loop gets its own system when the first of them is enabled
// while it is current; the system lives as long as the loop, headless or
// with a window alike.

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Animation;
class Animator;
class FrameLoop;

class AnimationSystem {
public:
    explicit AnimationSystem(FrameLoop& loop) : loop_(&loop) {}

    // The current frame loop's system, made and hooked on first use; null
    // without a frame loop.
    static AnimationSystem* current();
    // The current loop's system if it has one.
    static AnimationSystem* find();

    void add(Animator* animator);
    void remove(Animator* animator);
    void add(Animation* animation);
    void remove(Animation* animation);
    size_t animatorCount() const;
    FrameLoop* loop() const { return loop_; }

    void step();

private:
    template <class T> static void addTo(std::vector<Handle<T>>& list, T* item);
    template <class T> static void removeFrom(std::vector<Handle<T>>& list, T* item);
    template <class T> static void run(std::vector<Handle<T>>& list);

    FrameLoop* loop_;
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> animations_;
};

} // namespace engine
