#pragma once
// The live tweens of one frame loop, stepped once a frame in the loop's
// Tweens phase: each by the frame's scaled or unscaled delta. A tween made
// during a frame gets its first step in that frame's Tweens phase (when it
// is made before it); one made inside a tween's callback waits for the next
// frame. Finished, killed and sequenced tweens leave the list at the step.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TweenManager {
public:
    // The manager of the current frame loop (hooked into it on first use);
    // without a loop, one that nothing steps.
    static TweenManager& current();

    // Takes the tween and returns it for its settings.
    template <class T> T& add(std::shared_ptr<T> tween) {
        T& ref = *tween;
        tweens_.push_back(std::move(tween));
        return ref;
    }

    // Steps by the running loop's deltas (the loop's hook).
    void step();
    void update(float scaledDelta, float unscaledDelta);

    // Kill every tween moving `target` (or anything on it, for an object), or
    // with this id; the number killed. A sequence holding such a tween goes
    // as a whole. complete: end values and onComplete first.
    int kill(const Object& target, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    void killAll();
    bool isTweening(const Object& target) const;
    // Live tweens in the list (sequences count once).
    size_t activeCount() const;

private:
    int killWhere(const std::function<bool(const Tween&)>& match, bool complete);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine
