#pragma once
// The main thread's frame. Each frame, in order:
//   1. the main-thread queue is drained
//   2. Input hooks
//   3. fixed steps while scaled time allows: fixedUpdate, Physics hooks,
//      routines waiting for the fixed step
//   4. start (components that have not started), update
//   5. routines, then delayed calls, then Animators hooks (animators), then
//      Skeletons hooks
//   6. lateUpdate, then Tweens hooks, then Animation hooks, then Audio hooks
//   7. Render hooks
//   8. routines waiting for the end of the frame, then deferred destroys
//
// Time comes from the Clock, or advances by a fixed step per frame when one
// is set (headless runs and tests).
//
// The target frame rate and the vertical sync count are the pacing the game
// asks for: whoever runs the frames waits secondsUntilNextFrame() between
// them, and a window backend presents in step with the display while the
// sync count is above 0. measuredFrameRate() is what the clock saw.

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorkerPool.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class FramePhase { Input, Physics, Skeletons, Tweens, Animation, Render, Animators, Audio };

class FrameLoop {
public:
    // Without a clock the system clock is used. The loop becomes current.
    explicit FrameLoop(Clock* clock = nullptr, unsigned workerThreads = 2);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop* current();

    World& world() { return *world_; }
    // False while the world is torn down, when onDisable and onDestroy run.
    bool hasWorld() const { return world_ != nullptr; }
    MainThreadQueue& mainThread() { return mainThread_; }
    WorkerPool& workers() { return *workers_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    TimeState& time() { return time_; }
    const Clock& clock() const { return *clock_; }

    // 0: frame time from the clock; otherwise each frame lasts this long.
    void setFixedFrameStep(float seconds) { fixedFrameStep_ = seconds; }
    void setMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n; }

    // Frames per second to aim for; 0 or below (the default): no pacing.
    void setTargetFrameRate(double fps);
    double targetFrameRate() const { return targetFrameRate_; }
    // Display refreshes a presented frame waits for, 0-4 (default 1).
    void setVSyncCount(int count);
    int vSyncCount() const { return vSyncCount_; }
    // Real seconds from now until the next frame is due at the target rate;
    // 0 without a target or when it is due. A frame later than one whole
    // period starts the schedule again rather than running frames back to back;
    // one run before it was due (nobody waited) leaves the schedule as it was.
    double secondsUntilNextFrame() const;
    // Frames per real second over the last frames (up to kMeasuredFrames);
    // 0 before two frames have run.
    double measuredFrameRate() const;
    static constexpr int kMeasuredFrames = 60;

    int addHook(FramePhase phase, std::function<void()> hook);
    void removeHook(int id);

    void frame();

    // Application state, passed on to components and to listeners here.
    void setPaused(bool paused);
    void setFocused(bool focused);
    void quit();
    bool quitRequested() const { return quitRequested_; }
    Event<bool> paused;
    Event<> quitting;

private:
    void runHooks(FramePhase phase);
    void pace(double now);

    std::unique_ptr<SystemClock> ownClock_;
    Clock* clock_;
    TimeState time_;
    double lastRealtime_ = 0;
    double fixedAccumulator_ = 0;
    float fixedFrameStep_ = 0;
    int maxFixedSteps_ = 8;
    bool quitRequested_ = false;
    bool pausedState_ = false;
    double targetFrameRate_ = 0;
    int vSyncCount_ = 1;
    double nextFrameDue_ = 0;
    std::array<double, kMeasuredFrames> frameStarts_{};
    int frameStartCount_ = 0;

    MainThreadQueue mainThread_;
    std::unique_ptr<WorkerPool> workers_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<World> world_;

    struct Hook { int id; FramePhase phase; std::function<void()> fn; };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    FrameLoop* previous_ = nullptr;
};

} // namespace engine
