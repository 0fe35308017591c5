/*
 * Presses a room object by name, the way a finger on the screen would. PressVirtual tries once
 * immediately; if that fails it starts a retry routine, and the driver polls GetPressVirtualStatus
 * until the answer is no longer "pending". The outcome travels through testingStatics, which has
 * room for one retry at a time. TapNow finds and checks the target, and ClickAt delivers the press
 * either as pointer events or through the InputManager. A positive hold time takes a separate path
 * that does not touch the retry state.
 */
#include "game/testing/press/PressByName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"
#include "engine/util/Format.h"
#include "game/hints/HintHandController.h"
#include "game/room/input/InputManager.h"
#include "game/testing/TestingStatics.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/gameadapter/TestCoroutineRunner.h"
#include "game/testing/press/InteractableLookup.h"

#include <algorithm>

namespace game::testing {

namespace {
constexpr const char* kTag = "TestGameAdapter";

std::string pointText(engine::Vec2 p) { return engine::format("({0:F1}, {1:F1})", p.x, p.y); }

bool inputBlocked() {
    InputManager* input = InputManager::instance.get();
    // Without an InputManager this says "not blocked"; TapNow then refuses the tap for the missing
    // manager.
    return input && input->isBlockerActive();
}

// Why an attempt cannot tap now, or empty when it may try.
std::string notReadyReason(const std::string& id) {
    // The blocker comes first because it is cheap to ask, whereas the lookup scans the whole
    // world.
    if (inputBlocked()) return "Input blocked";
    InteractableLookup::Found found = InteractableLookup::find(id);
    if (!found.object) return "Object not found";
    if (!found.object->activeInHierarchy()) return "Object inactive";
    return {};
}

using PointerCall = bool (engine::PointerHandler::*)(engine::PointerEventData&);

// Sends one pointer event to the object and up its parents until one takes it.
bool sendUp(engine::GameObject& object, engine::PointerEventData& data, PointerCall call) {
    // A handler that returns false lets the event travel on, first to the other components of the
    // same object and then to the parent.
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* handler = dynamic_cast<engine::PointerHandler*>(c.get()); handler && (handler->*call)(data))
                return true;
    return false;
}

// A hover-only handler takes no press: a room object that has one is still
// pressed through the input manager.
bool hasPointerHandler(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* handler = dynamic_cast<engine::PointerHandler*>(c.get()); handler && !handler->hoverOnly())
                return true;
    return false;
}

// The id is a copy because the routine runs on after PressVirtual has returned.
engine::Routine holdRoutine(std::string id, float holdTime) {
    InputManager* input = InputManager::instance.get();
    if (!input) co_return;
    InteractableLookup::Found found = InteractableLookup::find(id);
    if (!found.object) {
        engine::Log::warning(kTag, "PressVirtual: Object not found: " + id);
        co_return;
    }
    // Fixed once for the whole hold: an object that moves meanwhile is not followed, and press,
    // hold and release share this point.
    const engine::Vec2 p = ScreenPosition::touchPoint(*found.object);
    const engine::Vec3 at{p.x, p.y, 0};
    engine::Log::info(kTag, engine::format("PressVirtual (Hold): {0} holdTime={1}s screenPos={2}", id, holdTime, pointText(p)));
    input->Pressed(at, false);
    float held = 0;
    // Time is added after each Holding call, so the hold ends on the first frame that reaches the
    // target: 0.05 s at 0.02 s a frame takes three frames.
    while (held < holdTime) {
        co_await engine::NextFrame{};
        // The manager may be gone after a wait, so it is looked up again instead of using the
        // pointer from the start.
        if (!InputManager::instance) co_return;
        InputManager::instance->Holding(at);
        held += engine::Time::deltaTime();
    }
    // PressVirtual passes only times above 0, so the loop has run at least once, and no wait lies
    // between its last instance check and this call.
    InputManager::instance->Relesed(at);
}

engine::Routine retryRoutine(std::string id) {
    TestingStatics& s = testingStatics;
    for (int attempt = 1; attempt <= PressByName::kMaxAttempts; ++attempt) {
        // The wait comes before the first try as well, because PressVirtual has just failed in the
        // current frame.
        co_await engine::WaitRealSeconds{PressByName::RetryDelay(attempt)};
        const std::string counter = engine::format("(attempt {0}/{1})", attempt, PressByName::kMaxAttempts);
        // The object is looked up anew on each attempt, so one that appears or becomes active
        // during the retries is still found.
        const std::string reason = notReadyReason(id);
        if (!reason.empty()) {
            engine::Log::info(kTag, "PressVirtual retry: " + reason + " " + counter);
            continue;
        }
        // TapNow can still fail after the reasons above are ruled out, for example for an object
        // off the screen; that uses up an attempt too.
        if (PressByName::TapNow(id)) {
            engine::Log::info(kTag, engine::format("PressVirtual retry: Success on attempt {0}", attempt));
            s.retryResult = "true";
            s.retryInProgress = false;
            // The routine empties its own handle on both ways out. Otherwise the next PressVirtual
            // would take it for a running routine and try to stop it.
            s.activeRetryRoutine = {};
            co_return;
        }
        engine::Log::info(kTag, "PressVirtual retry: Tap failed " + counter);
    }
    engine::Log::error(kTag, engine::format("PressVirtual: Failed after {0} retry attempts for {1}", PressByName::kMaxAttempts, id));
    s.retryResult = "false";
    s.retryInProgress = false;
    s.activeRetryRoutine = {};
}
} // namespace

// Grows by 0.2 s up to a ceiling: attempt 1 waits 0.2 s, attempt 2 0.4 s, attempt 5 1.0 s, and
// later ones stay at 1.0 s.
float PressByName::RetryDelay(int attempt) { return std::min(0.2f + 0.2f * static_cast<float>(attempt - 1), 1.0f); }

// Answers "true", "false" or "pending"; only after "pending" does the driver need to poll.
std::string PressByName::PressVirtual(const std::string& id, const std::string& holdTimeStr) {
    TestingStatics& s = testingStatics;
    engine::Log::info(kTag, "PressVirtual called for: " + id);
    // The new press is not queued. The "pending" belongs to the earlier object, so the caller has
    // to send its own press again once that one is settled.
    if (s.retryInProgress) {
        engine::Log::warning(kTag, "PressVirtual: Previous retry still in progress for " + s.retryObjectId + ", waiting...");
        return "pending";
    }
    if (!holdTimeStr.empty()) {
        std::optional<float> holdTime = engine::parseFloat(holdTimeStr);
        // Text that is no number, or a number not above 0, falls through to the ordinary tap.
        if (holdTime && *holdTime > 0) {
            if (InputManager* input = InputManager::instance.get()) input->startRoutine(holdRoutine(id, *holdTime), "PressVirtualHold");
            return "true";
        }
    }
    // Clears what the last press left behind, so that after an immediate success the status also
    // reads "true".
    s.retryResult = "true";
    s.retryObjectId.clear();
    std::string reason = notReadyReason(id);
    if (reason.empty()) {
        if (TapNow(id)) {
            engine::Log::info(kTag, "PressVirtual: Immediate success for " + id);
            return "true";
        }
        reason = "Immediate tap failed";
    }
    TestCoroutineRunner* runner = TestCoroutineRunner::Instance();
    if (!runner) {
        engine::Log::error(kTag, "PressVirtual: no routine runner for " + id);
        s.retryResult = "false";
        return "false";
    }
    engine::Log::info(kTag, "PressVirtual: " + reason + ", starting retry coroutine for " + id);
    // A retry still in progress was turned away at the top, so this handles only a leftover
    // handle; two retry routines must not write the same state.
    if (s.activeRetryRoutine) {
        runner->stopRoutine(s.activeRetryRoutine);
        engine::Log::info(kTag, "StartRetryCoroutine: Stopped previous retry coroutine");
    }
    // The state is complete before the routine starts. The routine waits before its first try, so
    // it cannot empty the handle before the assignment below has stored it.
    s.retryInProgress = true;
    s.retryResult = "pending";
    s.retryObjectId = id;
    engine::Log::info(kTag, "StartRetryCoroutine: Starting retries for " + id);
    s.activeRetryRoutine = runner->startRoutine(retryRoutine(id), "PressVirtualRetry");
    return "pending";
}

std::string PressByName::GetPressVirtualStatus() {
    const TestingStatics& s = testingStatics;
    // The progress flag outranks the stored result. When nothing was pressed since a reset, the
    // answer is "true".
    const std::string answer = s.retryInProgress ? "pending" : s.retryResult;
    engine::Log::info(kTag, engine::format("GetPressVirtualStatus: returning '{0}' (inProgress={1}, result={2}, objectId={3})",
                                           answer, s.retryInProgress ? "True" : "False", s.retryResult, s.retryObjectId));
    return answer;
}

void PressByName::ResetTestState() {
    TestingStatics& s = testingStatics;
    // The routine is stopped before the fields are reset; left running, it would later write its
    // own result over them.
    if (s.activeRetryRoutine) {
        if (TestCoroutineRunner* runner = testingStatics.coroutineRunner.get()) runner->stopRoutine(s.activeRetryRoutine);
        engine::Log::info(kTag, "ResetTestState: Stopped active retry coroutine");
    }
    s.retryInProgress = false;
    s.retryResult = "true";
    s.retryObjectId.clear();
    s.activeRetryRoutine = {};
    engine::Log::info(kTag, "ResetTestState: All test state cleared");
}

bool PressByName::TapNow(const std::string& id) {
    InputManager* input = InputManager::instance.get();
    if (!input || !HintHandController::instance) {
        engine::Log::error(kTag, "ExecutePressVirtual: InputManager or HintHandController not available");
        return false;
    }
    engine::Camera* camera = InputManager::mainCam.get();
    // The input manager's own camera is preferred, with the engine's main camera as the fallback.
    // It is only tested for presence, not used for the point below.
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        engine::Log::error(kTag, "ExecutePressVirtual: No camera available");
        return false;
    }
    InteractableLookup::Found found = InteractableLookup::find(id);
    if (!found.object) {
        engine::Log::error(kTag, "ExecutePressVirtual: Target object is null for " + id);
        return false;
    }
    const engine::Vec2 p = ScreenPosition::touchPoint(*found.object);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The edges count as inside: on a screen 1920 wide, x = 1920 passes and 1920.5 does not. The
    // false result lets the retry routine try again in case the object moves into view.
    if (p.x < 0 || p.x > w || p.y < 0 || p.y > h) {
        engine::Log::error(kTag, engine::format("PressVirtual: Object {0} is off-screen at {1}", id, pointText(p)));
        return false;
    }
    engine::Log::info(kTag, engine::format("PressVirtual ({0}): {1} screenPos={2} target={3}",
                                           found.inAssetBar ? "AssetBar" : "Interactable", id, pointText(p),
                                           found.object->name()));
    return ClickAt(*found.object);
}

bool PressByName::ClickAt(engine::GameObject& object) {
    InputManager* input = InputManager::instance.get();
    if (!input) return false;
    // Asked again here although notReadyReason asks it too, because SceneOperations::SwitchScene
    // calls ClickAt directly.
    if (input->isBlockerActive()) {
        engine::Log::warning(kTag, "ExecuteTapOnObject: Input blocked at tap time for " + object.name());
        return false;
    }
    const engine::Vec2 p = ScreenPosition::touchPoint(object);
    const bool hasCollider = object.getComponent<engine::Collider2D>() != nullptr;
    // A handler that takes presses makes the object UI even if it has a collider, and so does
    // having no collider. Only a collider without such a handler is left for the input manager.
    const bool isUi = hasPointerHandler(object) || !hasCollider;
    // A UI object without an event system drops through to the input manager below.
    if (isUi && engine::EventSystem::current()) {
        engine::PointerEventData data;
        data.position = p;
        data.pressPosition = p;
        data.pointerCurrent = &object;
        // Each of the three events climbs the parents on its own, so a child may take the press
        // while its parent takes the click. The answer is true once they are sent, whether or not
        // a handler took them.
        sendUp(object, data, &engine::PointerHandler::onPointerDown);
        sendUp(object, data, &engine::PointerHandler::onPointerUp);
        sendUp(object, data, &engine::PointerHandler::onPointerClick);
        engine::Log::info(kTag, "EventSystem click on: " + object.name());
        return true;
    }
    if (!isUi) engine::Log::info(kTag, "Using InputManager for physics object: " + object.name());
    // Press and release follow each other at the same point with no frame between, which makes
    // this a tap; holdRoutine is the version that waits.
    input->Pressed({p.x, p.y, 0}, false);
    input->Relesed({p.x, p.y, 0});
    return true;
}

} // namespace game::testing
