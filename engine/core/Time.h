#pragma once
// Frame time as the running engine sees it. The engine's frame updates these
// values; game code reads them through the static accessors.

#include "engine/util/DateTime.h"

#include <cstdint>

namespace engine {

class Clock;

struct TimeState {
    double time = 0;             // scaled seconds since start
    float deltaTime = 0;         // scaled seconds of this frame (fixed step inside fixed updates)
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // longest scaled step a single frame may take
    double fixedTime = 0;
    bool inFixedStep = false;
    int64_t frameCount = 0;
    const Clock* clock = nullptr;
};

class Time {
public:
    static double time() { return state().time; }
    static float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
    static double unscaledTime() { return state().unscaledTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static void setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static double fixedTime() { return state().fixedTime; }
    static int64_t frameCount() { return state().frameCount; }
    // Real seconds since start-up, from the engine's clock.
    static double realtimeSinceStartup();
    // Wall clock, Unix microseconds UTC.
    static int64_t utcUnixMicros();
    // Wall clock as date values, from the engine's clock.
    static DateTime utcNow();
    static DateTime now();

    // The running engine's state (a default one before any engine exists).
    static TimeState& state();
    static void setState(TimeState* state);
};

} // namespace engine
