#pragma once
// Waits for test code that runs inside the game, as routines to run nested
// (`co_await CorvaneWaitEngine::WaitForObject(id, 5, result);`); each fills
// the caller's WaitResult when it ends. Time counts real seconds (the time
// scale does not stop them). Conditions, tested in this order: "" always;
// "ready" the current adapter is ready (or there is no readiness adapter);
// "sceneLoaded" the active scene is loaded; "exists:<id>" and "visible:<id>"
// the object of the id is active; anything else the readiness adapter's
// answer, or true with a warning when there is none.

#include "engine/core/Routine.h"
#include "game/testing/waits/WaitResult.h"

#include <string>
#include <vector>

namespace game::testing {

class CorvaneWaitEngine {
public:
    static bool EvaluateCondition(const std::string& condition);
    static std::vector<std::string> GetAvailableConditions();
    // A poll interval above 0 waits that long in real time between checks,
    // otherwise one frame. A time-out of 0 fails at once.
    static engine::Routine WaitForCondition(std::string condition, float timeout, float pollInterval, WaitResult& result);
    static engine::Routine WaitUntilReady(float timeout, WaitResult& result);
    static engine::Routine WaitForObject(std::string id, float timeout, WaitResult& result);
};

} // namespace game::testing
