/*
 * Turns a time since creation into a loop number and an eased position, and hands both to the
 * subclass. Both the manager's steps and a sequence's jumps end in goTo(), which starts the tween
 * once the delay has passed, applies the value and runs the callbacks. The time is absolute, so it
 * may also go backwards.
 */
#include "engine/tween/Tween.h"

#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    // goTo() prefers a set curve, so the old one must go for the named ease to count.
    curve_ = {};
    return *this;
}

Tween& Tween::setEase(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
    return setEase([curve](float t) { return curve.evaluate(t); });
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::onStart(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

double Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * loops_;
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (loops_ > 0) {
            // Even a tween still in its delay starts here, runs onStart and lands on its end
            // value.
            goTo(fullDuration());
        } else {
            // Forever: it stays where it is and counts as complete.
            completed_ = true;
            if (onComplete_) onComplete_();
        }
    }
    // Set last, because goTo() does nothing on a killed tween.
    killed_ = true;
}

void Tween::goTo(double time) {
    if (killed_) return;
    time_ = std::max(0.0, time);
    // Only an unstarted tween waits here; a started one taken back into its delay is set to its
    // start value.
    if (!started_ && time_ < delay_) return;
    if (!started_) {
        started_ = true;
        if (!begin()) {
            killed_ = true;
            return;
        }
        if (onStart_) onStart_();
        if (killed_) return;
    }

    const double active = std::max(0.0, time_ - delay_);
    const double d = duration_;
    const bool finite = loops_ > 0;
    bool done = false;
    int loop = 0;
    double fraction = 0;
    if (d <= 0 || (finite && active >= d * loops_)) {
        done = finite || d <= 0;
        loop = finite ? loops_ - 1 : 0;
        fraction = 1;
    } else {
        // With delay 0.5 and duration 2, time 3 gives active 2.5, so loop 1 at fraction 0.25; Yoyo
        // turns that into 0.75 before easing, retracing the same curve.
        loop = static_cast<int>(std::floor(active / d));
        fraction = (active - loop * d) / d;
    }
    float position = static_cast<float>(fraction);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) position = 1 - position;
    const float eased = curve_ ? curve_(position) : Easing::evaluate(ease_, position);
    if (!apply(eased, loopType_ == LoopType::Incremental ? loop : 0)) {
        killed_ = true;
        return;
    }
    if (onUpdate_) onUpdate_();
    if (killed_) return;
    if (done && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    } else if (!done) {
        // Without this, onComplete would not run when the end is reached again.
        completed_ = false; // a sequence took it back
    }
}

} // namespace engine
