/*
 * Keeps the list of presses still expected and decides after each press whether the game goes on,
 * restarts or ends. Input goes to the counter object hit at press time, whose own handler may call
 * back into IncriseCounter. From there Correct finishes once the list is empty, and Mistake may
 * refill it through SetupFinalList. update polls finish_ so that a held solve can still be
 * delivered.
 */
#include "game/room/mechanics/CounterController.h"

#include "engine/log/Log.h"
#include "game/room/mechanics/CounterObject.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "CounterController";
constexpr const char* kPressPart = "press";
} // namespace

void CounterController::update() { finish_.poll(*this); }

void CounterController::start() {
    if (!myGameId.empty()) actualMiniGameID = myGameId;
    SetupFinalList();
    allCounterObjects_.clear();
    // Searching from the parent also finds counter objects that are siblings of this one.
    engine::GameObject* parent = gameObject()->parent();
    for (CounterObject* object : (parent ? parent : gameObject())->getComponentsInChildren<CounterObject>(true)) {
        object->counterController = this;
        allCounterObjects_.emplace_back(object);
    }
}

void CounterController::SetupFinalList() {
    mistakes_ = 0;
    finalObjects.clear();
    for (const SingleStep& step : allSteps) {
        if (!step.target) {
            engine::Log::error(kTag, gameObject()->name() + ": a step has no target and is left out");
            continue;
        }
        // Steps of A twice and B once become A, A, B; a repeat of 0 or less adds nothing.
        for (int i = 0; i < step.repeat; ++i) finalObjects.push_back(step.target);
    }
}

void CounterController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* object = hit.gameObject();
    CounterObject* counter = object ? object->getComponent<CounterObject>() : nullptr;
    if (!counter) return;
    pressed_ = counter;
    BlockAnimation(kPressPart);
    if (enableInteraction) counter->OnPressed(screenPos);
}

void CounterController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (CounterObject* counter = pressed_.get(); counter && enableInteraction) counter->OnHolding(screenPos);
}

void CounterController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    CounterObject* counter = pressed_.get();
    if (!counter) return;
    // The block is lifted before enableInteraction is looked at, so a press that began before
    // Finish switched interaction off does not leave its block behind.
    UnblockAnimation(kPressPart);
    pressed_ = nullptr;
    if (enableInteraction) counter->OnRelese(screenPos, isClick);
}

bool CounterController::IncriseCounter(engine::GameObject* target) {
    if (finish_.solved()) return false;
    auto expected = finalObjects.end();
    if (followOrder) {
        if (!finalObjects.empty() && finalObjects.front().get() == target) expected = finalObjects.begin();
    } else {
        // Only the first match is erased, so a target listed twice must be pressed twice.
        expected = std::find_if(finalObjects.begin(), finalObjects.end(), [&](const auto& h) { return h.get() == target; });
    }
    const bool counted = target && expected != finalObjects.end();
    if (counted) finalObjects.erase(expected);
    if (checkCorrectionAtTheEnd) {
        if (!counted) ++mistakes_;
        // The two numbers meet once the presses made equal the presses first expected. With three
        // expected, a wrong, a right and a wrong press leave two expected and two mistakes, so the
        // count restarts. A right press can also bring them level, and still returns true.
        if (!finalObjects.empty() && static_cast<int>(finalObjects.size()) == mistakes_) Mistake();
        else Correct();
    } else if (counted) {
        Correct();
    } else {
        Mistake();
    }
    return counted;
}

void CounterController::Correct() {
    // Also reached after wrong presses when checking at the end, so the empty list alone means
    // solved.
    if (!finalObjects.empty()) return;
    for (const auto& object : allCounterObjects_)
        if (object) object->Finish();
    Finish();
}

void CounterController::Mistake() {
    if (!resetCounterOnMistake && !checkCorrectionAtTheEnd) return;
    for (const auto& object : allCounterObjects_)
        if (object) object->Reset();
    SetupFinalList();
}

void CounterController::Finish() {
    // Switched off before the request, so counter objects get no more input even while the finish
    // is held.
    enableInteraction = false;
    finish_.request(*this);
}

void CounterController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
