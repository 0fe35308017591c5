/*
 * Advances the engine one frame per frame() call: real time from the clock becomes scaled time,
 * and the world, hooks, routines and delayed calls then run against the same TimeState.
 * Time::setState publishes that state, so it is set before the schedulers and the world are built.
 * Loops can nest: a new one becomes current, and its destructor hands the place back to the one
 * before. Pacing only keeps a schedule and nothing here sleeps, so the waiting is left to the
 * caller.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace engine {

namespace {
FrameLoop* g_current = nullptr;
}

FrameLoop::FrameLoop(Clock* clock, unsigned workerThreads) : previous_(g_current) {
    if (!clock) {
        ownClock_ = std::make_unique<SystemClock>();
        clock = ownClock_.get();
    }
    clock_ = clock;
    time_.clock = clock_;
    lastRealtime_ = clock_->realtime();
    Time::setState(&time_);
    workers_ = std::make_unique<WorkerPool>(workerThreads);
    routines_ = std::make_unique<RoutineScheduler>();
    invokes_ = std::make_unique<InvokeScheduler>();
    world_ = std::make_unique<World>();
    world_->setTimeSource([this] { return time_.time; });
    world_->addDeactivationHook([this](Component& c) { routines_->stopAll(c); });
    g_current = this;
}

FrameLoop::~FrameLoop() {
    // Jobs still running could use the world, so they finish before it goes.
    workers_->waitIdle();
    world_.reset(); // onDestroy may still read time and schedulers
    invokes_.reset();
    routines_.reset();
    workers_.reset();
    if (g_current == this) g_current = previous_;
    Time::setState(g_current ? &g_current->time_ : nullptr);
}

FrameLoop* FrameLoop::current() { return g_current; }

int FrameLoop::addHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameLoop::removeHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void FrameLoop::runHooks(FramePhase phase) {
    // The callables are copied first because a hook may add or remove hooks, which would
    // invalidate iteration over hooks_. A hook removed during the run is still called this time;
    // one added waits for the phase's next run.
    std::vector<std::function<void()>> due;
    for (const Hook& h : hooks_)
        if (h.phase == phase) due.push_back(h.fn);
    for (auto& fn : due) fn();
}

void FrameLoop::setTargetFrameRate(double fps) {
    targetFrameRate_ = fps > 0 ? fps : 0;
    nextFrameDue_ = 0;
}

void FrameLoop::setVSyncCount(int count) { vSyncCount_ = std::clamp(count, 0, 4); }

double FrameLoop::secondsUntilNextFrame() const {
    if (targetFrameRate_ <= 0 || nextFrameDue_ <= 0) return 0;
    return std::max(0.0, nextFrameDue_ - clock_->realtime());
}

double FrameLoop::measuredFrameRate() const {
    const int n = std::min(frameStartCount_, kMeasuredFrames);
    if (n < 2) return 0;
    // frameStarts_ is a ring. After 100 frames n is 60, the newest start sits in slot 39 and the
    // oldest in slot 40, with 59 intervals between them.
    const double newest = frameStarts_[static_cast<std::size_t>((frameStartCount_ - 1) % kMeasuredFrames)];
    const double oldest = frameStarts_[static_cast<std::size_t>((frameStartCount_ - n) % kMeasuredFrames)];
    return newest > oldest ? (n - 1) / (newest - oldest) : 0;
}

void FrameLoop::pace(double now) {
    frameStarts_[static_cast<std::size_t>(frameStartCount_ % kMeasuredFrames)] = now;
    ++frameStartCount_;
    if (targetFrameRate_ <= 0) return;
    // A frame run before it was due (its caller did not wait) leaves the
    // schedule as it was: frames run back to back at start do not push
    // the next paced one into the future.
    if (nextFrameDue_ > 0 && now < nextFrameDue_) return;
    // Counting from the due time keeps small delays from adding up. At 50 fps with a frame due at
    // 10.00, a start at 10.005 makes the next due 10.02; a start at 10.03 is over a period late,
    // so the schedule restarts and gives 10.05.
    const double period = 1.0 / targetFrameRate_;
    const bool onSchedule = nextFrameDue_ > 0 && now - nextFrameDue_ < period;
    nextFrameDue_ = (onSchedule ? nextFrameDue_ : now) + period;
}

void FrameLoop::frame() {
    Time::setState(&time_);
    double now = clock_->realtime();
    pace(now);
    double unscaled = fixedFrameStep_ > 0 ? fixedFrameStep_ : std::max(0.0, now - lastRealtime_);
    // Updated even with a fixed frame step, so returning to clock time does not yield one huge
    // frame.
    lastRealtime_ = now;
    time_.unscaledDeltaTime = static_cast<float>(unscaled);
    time_.unscaledTime += unscaled;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s hitch
    // advances scaled time by 0.2, while unscaledTime gets the full 0.5.
    double scaled = std::min<double>(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    ++time_.frameCount;

    mainThread_.drain();
    runHooks(FramePhase::Input);

    // Fixed steps catch up with scaled time.
    fixedAccumulator_ += scaled;
    int steps = 0;
    double fixedTimeStart = time_.time;
    // The 1e-9 keeps rounding from delaying a step that is due. With steps of 0.02 and 0.05
    // accumulated, two run and 0.01 carries over.
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < maxFixedSteps_) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.time = std::min(time_.fixedTime, fixedTimeStart + scaled);
        world_->runFixedUpdate();
        runHooks(FramePhase::Physics);
        routines_->resumeFixedStep();
        time_.inFixedStep = false;
        ++steps;
    }
    // At the step limit the backlog is cut to one step, so a slow frame cannot load the following
    // ones with ever more steps. With 0.3 accumulated, steps of 0.02 and a limit of 8, 0.14
    // remains and becomes 0.02.
    if (steps == maxFixedSteps_) fixedAccumulator_ = std::min<double>(fixedAccumulator_, time_.fixedDeltaTime);
    time_.time = fixedTimeStart + scaled;

    world_->runStarts();
    world_->runUpdate();
    routines_->resumeFrame();
    invokes_->run(time_.time);
    // These calls set the order of the phases; the order of the enum's values does not.
    runHooks(FramePhase::Animators);
    runHooks(FramePhase::Skeletons);
    world_->runLateUpdate();
    runHooks(FramePhase::Tweens);
    runHooks(FramePhase::Animation);
    runHooks(FramePhase::Audio);
    runHooks(FramePhase::Render);
    routines_->resumeEndOfFrame();
    world_->processDestroys(time_.time);
}

void FrameLoop::setPaused(bool p) {
    // Pausing only notifies: frame() does not read this flag and keeps advancing time.
    if (pausedState_ == p) return;
    pausedState_ = p;
    world_->broadcastApplicationPause(p);
    paused.raise(p);
}

void FrameLoop::setFocused(bool focused) { world_->broadcastApplicationFocus(focused); }

void FrameLoop::quit() {
    // The flag is set before the broadcast, so a quit() made from a handler returns at once.
    if (quitRequested_) return;
    quitRequested_ = true;
    world_->broadcastApplicationQuit();
    quitting.raise();
}

} // namespace engine
