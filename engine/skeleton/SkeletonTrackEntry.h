#pragma once
// One animation playing (or queued) on a track of a skeleton's animation
// state. Its time runs at the skeleton's time scale times its own; a
// looping entry wraps at the animation's duration, another holds its last
// pose. Callbacks here run for this entry only, after the state's events.

#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>

namespace engine {

struct SkeletonTrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    int track = 0;
    bool loop = false;
    float timeScale = 1;
    float trackTime = 0;   // seconds played, in the animation's time
    float mixDuration = 0; // blend from the entry it replaced
    float mixTime = 0;
    float delay = 0;       // queued: the previous entry's time at which this one starts
    std::shared_ptr<SkeletonTrackEntry> mixingFrom;
    bool fresh = true;      // not advanced yet: keys at time 0 are still ahead
    bool completed = false; // a non-looping entry reported its completion

    std::function<void(SkeletonTrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(SkeletonTrackEntry&, const SkeletonEventKey&)> onEvent;

    const std::string& name() const { return animation->name; }
    float duration() const { return animation->duration; }
    // Time in the animation: wrapped while looping, held at the end otherwise.
    float animationTime() const;
    // A non-looping entry that has played to its end.
    bool isComplete() const { return !loop && trackTime >= duration(); }
};

} // namespace engine
