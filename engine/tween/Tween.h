#pragma once
// A tween: something that moves over `duration` seconds after a `delay`,
// shaped by an easing curve, played once or looped. The TweenManager of the
// running loop steps every live tween once a frame (FramePhase::Tweens) in
// scaled time, or in unscaled time when setUnscaled(true).
//
// The start value is read when the tween starts, after its delay. Loops:
// Restart jumps back to the start, Yoyo plays every second loop backwards,
// Incremental moves on from where the last loop ended; loops(-1) repeats
// forever. A frame that passes several loop ends lands in the right place.
// Callbacks: onStart once, when the delay has passed; onUpdate after each
// step; onComplete once, after the last loop, when the end value is set.
// A tween whose target is destroyed stops at its next step, silently.
//
// The default curve is EaseOutQuad. Settings are meant to be made right
// after creation, in the same frame; keep a TweenHandle across frames.

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnimationCurve;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    using Curve = std::function<float(float)>;

    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease);
    // An authored curve over [0, 1] (evaluated as given: it may overshoot).
    Tween& setEase(Curve curve);
    Tween& setEase(const AnimationCurve& curve);
    Tween& setDelay(float seconds);
    // loops < 0: forever; 0 counts as 1.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setUnscaled(bool unscaled);
    Tween& setId(std::string id);
    Tween& onStart(Callback fn);
    Tween& onUpdate(Callback fn);
    Tween& onComplete(Callback fn);

    // Stops the tween; with complete, its end value is set and onComplete
    // runs first. Inside a sequence only the whole sequence can be killed.
    void kill(bool complete = false);
    void pause() { paused_ = true; }
    void play() { paused_ = false; }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool unscaled() const { return unscaled_; }
    const std::string& id() const { return id_; }
    // The whole length with delay and every loop (infinite for loops < 0).
    double fullDuration() const;
    double elapsed() const { return time_; }
    bool isStarted() const { return started_; }
    bool isComplete() const { return completed_; }
    bool isPaused() const { return paused_; }
    // Neither killed nor completed.
    bool isActive() const { return !killed_ && !completed_; }
    bool inSequence() const { return inSequence_; }

    // Whether the tween (or one inside it) moves `target`, given by id: the
    // tweened component or object, or the object it is on.
    virtual bool targets(ObjectId target) const = 0;

    // Advances by dt seconds, or sets the time since creation (delay
    // included); used by the manager and by sequences.
    void advance(double dt) { goTo(time_ + dt); }
    void goTo(double time);

protected:
    // Reads the start value; false when the target is gone.
    virtual bool begin() = 0;
    // Sets the value at eased fraction `f` of loop `loop`; false when the target is gone.
    virtual bool apply(float f, int loop) = 0;

private:
    friend class Sequence;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::EaseOutQuad;
    Curve curve_;
    bool unscaled_ = false;
    std::string id_;
    Callback onStart_, onUpdate_, onComplete_;

    double time_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
};

} // namespace engine
