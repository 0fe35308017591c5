#pragma once
// One T per frame loop, made on first use and stepped every frame by a hook
// in `phase` (T::step()); it lives as long as the loop's hooks, so it
// outlives the loop's world. Main thread only.
//
//   TweenManager& tweens = loopService<TweenManager>(loop, FramePhase::Tweens);

#include "engine/core/FrameLoop.h"

#include <memory>
#include <unordered_map>

namespace engine {

template <class T>
T& loopService(FrameLoop& loop, FramePhase phase) {
    // Weak: an entry left by a destroyed loop at the same address has expired.
    static std::unordered_map<const FrameLoop*, std::weak_ptr<T>> byLoop;
    std::weak_ptr<T>& entry = byLoop[&loop];
    if (std::shared_ptr<T> existing = entry.lock()) return *existing;
    auto made = std::make_shared<T>();
    loop.addHook(phase, [made] { made->step(); });
    entry = made;
    return *made;
}

} // namespace engine
