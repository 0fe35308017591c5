/*
 * Tests conditions given as text and runs waits that test again until the condition holds or the
 * time is up. WaitForCondition goes through EvaluateCondition, while WaitUntilReady and
 * WaitForObject ask the adapter or the id registry directly. Each wait writes the caller's result
 * by reference just before it ends, so that object must outlive the routine.
 */
#include "game/testing/waits/CorvaneWaitEngine.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/util/NumberFormat.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/adapters/IReadinessAdapter.h"
#include "game/testing/ids/CorvaneIdRegistry.h"

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
} // namespace

bool CorvaneWaitEngine::EvaluateCondition(const std::string& condition) {
    if (condition.empty()) return true;
    IReadinessAdapter* r = AdapterRegistry::currentReadiness();
    if (condition == "ready") return !r || r->isReady();
    if (condition == "sceneLoaded") {
        engine::World* world = engine::World::current();
        return world && world->scene(world->activeScene()) != nullptr;
    }
    // The offsets 7 and 8 are the lengths of the prefixes: "exists:door" asks for "door". Both
    // prefixes put the same question to the registry.
    if (startsWith(condition, "exists:")) return CorvaneIdRegistry::isActive(condition.substr(7));
    if (startsWith(condition, "visible:")) return CorvaneIdRegistry::isActive(condition.substr(8));
    if (r) return r->checkCondition(condition);
    engine::Log::warning(kTag, "Unknown wait condition: " + condition);
    return true;
}

// The entries with <objectId> are patterns to fill in, not conditions to pass as they stand. The
// adapter's names follow, with duplicates kept.
std::vector<std::string> CorvaneWaitEngine::GetAvailableConditions() {
    std::vector<std::string> names = {"ready", "sceneLoaded", "exists:<objectId>", "visible:<objectId>"};
    if (IReadinessAdapter* r = AdapterRegistry::currentReadiness())
        for (const std::string& c : r->getSupportedConditions()) names.push_back(c);
    return names;
}

engine::Routine CorvaneWaitEngine::WaitForCondition(std::string condition, float timeout, float pollInterval,
                                                    WaitResult& result) {
    float elapsed = 0;
    for (;;) {
        // The time is tested before the condition: with a timeout of 1 and an interval of 0.5,
        // checks run at 0 and 0.5, and at 1 the wait fails without a third.
        if (elapsed >= timeout) {
            result = {false, condition, elapsed};
            co_return;
        }
        if (EvaluateCondition(condition)) {
            result = {true, condition, elapsed};
            co_return;
        }
        if (pollInterval > 0) {
            co_await engine::WaitRealSeconds{pollInterval};
            // Counts the interval asked for, not the time measured, so frame delays are not
            // included in ElapsedSeconds.
            elapsed += pollInterval;
        } else {
            co_await engine::NextFrame{};
            elapsed += engine::Time::unscaledDeltaTime();
        }
    }
}

engine::Routine CorvaneWaitEngine::WaitUntilReady(float timeout, WaitResult& result) {
    float elapsed = 0;
    while (elapsed < timeout) {
        IReadinessAdapter* r = AdapterRegistry::currentReadiness();
        if (!r || r->isReady()) {
            result = {true, "ready", elapsed};
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // Fetched again, because the current adapter may have changed while the routine was suspended.
    // The reason goes to the log only, not into the result.
    IReadinessAdapter* r = AdapterRegistry::currentReadiness();
    std::optional<std::string> reason = r ? r->getBlockingReason() : std::nullopt;
    engine::Log::warning(kTag, "WaitUntilReady timed out after " + engine::shortestNumberText(timeout) +
                                   "s. Reason: " + (reason ? *reason : std::string("Unknown")));
    result = {false, "ready", elapsed};
}

engine::Routine CorvaneWaitEngine::WaitForObject(std::string id, float timeout, WaitResult& result) {
    float elapsed = 0;
    for (;;) {
        if (elapsed >= timeout) {
            result = {false, "exists:" + id, elapsed};
            co_return;
        }
        if (CorvaneIdRegistry::isActive(id)) {
            result = {true, "exists:" + id, elapsed};
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
}

} // namespace game::testing
