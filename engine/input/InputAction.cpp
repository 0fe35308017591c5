/*
 * Turns the readings of an action's bindings into phases, a value and events. Once a frame
 * update() clears the per-frame flags, merges the bindings with readBindings() and hands the
 * result to the method for the action's type, which stores the value and then calls start(),
 * perform() or cancel(). Those set the phase and flag before raising their event, so listeners see
 * the new state. A listener may disable the action in the middle of an update, which is why
 * enabled_ is tested again between events.
 */
#include "engine/input/InputAction.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine {

namespace {
// Frame times are sums of float steps; a hold of 0.4 s must not miss its frame.
constexpr double kTimeSlack = 1e-6;
}

InputAction::InputAction(std::string name, InputActionType type, std::string mapName, const InputSystem& input)
    : name_(std::move(name)), type_(type), mapName_(std::move(mapName)), input_(input) {}

void InputAction::setType(InputActionType type) {
    if (type == type_) return;
    // Canceled while the old type is still set, so listeners see the type the action was started
    // under.
    if (inProgress()) cancel();
    type_ = type;
    if (type_ != InputActionType::Button && hold_ > 0) {
        Log::warning("Input", "action " + fullName() + ": hold dropped, only button actions hold");
        hold_ = 0;
    }
}

InputAction& InputAction::addBinding(InputBinding binding) {
    bindings_.push_back(binding);
    return *this;
}

InputAction& InputAction::setHold(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::error("Input", "action " + fullName() + ": bad hold duration " + std::to_string(seconds) + "; no hold");
        hold_ = 0;
    } else if (type_ != InputActionType::Button && seconds > 0) {
        Log::error("Input", "action " + fullName() + ": only button actions can hold; no hold");
        hold_ = 0;
    } else {
        hold_ = seconds;
    }
    return *this;
}

void InputAction::enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    // A button already down is remembered here, so updateButton() does not take it for a new
    // press. The bindings must be in place by now for this to find it.
    waitForRelease_ = type_ == InputActionType::Button && readBindings().best.actuated;
}

void InputAction::disable() {
    if (!enabled_) return;
    // Comes before the value is cleared: a canceled listener still reads the last value here,
    // while in the update methods it reads zero.
    if (inProgress()) cancel();
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    actuated_ = false;
}

// Picks the strongest actuated reading; on equal magnitude the earlier binding wins. With none
// actuated the first binding's reading stays, so its value is still passed on. A press and a
// release in the same frame count as pressedAgain if the button ends down, and as tapped if it
// ends up.
InputAction::Combined InputAction::readBindings() const {
    Combined c;
    bool haveBest = false;
    for (const InputBinding& b : bindings_) {
        ControlReading r = b.read(input_);
        c.anyPressed |= r.pressedThisFrame;
        if (r.pressedThisFrame && r.releasedThisFrame) (r.actuated ? c.pressedAgain : c.tapped) = true;
        if (!haveBest || (r.actuated && (!c.best.actuated || r.magnitude() > c.best.magnitude()))) {
            c.best = r;
            haveBest = true;
        }
    }
    return c;
}

void InputAction::update(double now) {
    startedNow_ = performedNow_ = canceledNow_ = false;
    if (!enabled_) return;
    if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    Combined c = readBindings();
    switch (type_) {
    case InputActionType::Button: updateButton(c, now); break;
    case InputActionType::Analog: updateValue(c); break;
    case InputActionType::PassThrough: updatePassThrough(c); break;
    }
}

// Takes its own copy of the readings because it clears pressedAgain in it.
void InputAction::updateButton(Combined c, double now) {
    if (waitForRelease_) {
        // Still the press that was held when the action was enabled.
        if (c.best.actuated && !c.anyPressed) return;
        waitForRelease_ = false;
        if (!c.best.actuated && !c.tapped) return;
        c.pressedAgain = false;
    }
    // The old press ends before the new one starts below, so the hold time counts from the new
    // press and the frame reports both a cancel and a start.
    if (inProgress() && c.pressedAgain) {
        setValue(ControlReading{});
        cancel();
        if (!enabled_) return; // a listener disabled it
        phase_ = InputActionPhase::Waiting;
    }
    if (!inProgress()) {
        if (!c.best.actuated && !c.tapped) return;
        ControlReading pressed = c.best;
        // A tap is already over when it is read, so a full press is made up for the started and
        // performed listeners; the cancel below then sets the value back to zero.
        if (!pressed.actuated) {
            pressed.value = {1, 0};
            pressed.actuated = true;
        }
        setValue(pressed);
        pressTime_ = now;
        start();
        if (hold_ <= 0 && enabled_) perform();
        if (!c.best.actuated && enabled_) {
            setValue(ControlReading{});
            cancel();
        }
        return;
    }
    if (!c.best.actuated) {
        setValue(ControlReading{});
        cancel();
        return;
    }
    setValue(c.best);
    // Testing for Started makes a hold perform once per press. A float hold of 0.4 is about
    // 0.400000006 as a double, so a press at 10.0 s would just miss at 10.4 s without the slack.
    if (phase_ == InputActionPhase::Started && now - pressTime_ + kTimeSlack >= hold_) perform();
}

void InputAction::updateValue(const Combined& c) {
    if (!c.best.actuated) {
        if (inProgress()) {
            setValue(ControlReading{});
            cancel();
        }
        return;
    }
    if (!inProgress()) {
        setValue(c.best);
        start();
        if (enabled_) perform();
    } else if (c.best.value != value_) {
        // Stored before the event, so that listeners read the new value.
        setValue(c.best);
        perform();
    }
}

void InputAction::updatePassThrough(const Combined& c) {
    // Compares the actuated state as well: a control can become actuated while its value stays the
    // same, as a pointer appearing at (0, 0) does.
    if (c.best.value == value_ && c.best.actuated == actuated_) return;
    setValue(c.best);
    perform();
}

void InputAction::setValue(const ControlReading& r) {
    value_ = r.value;
    actuated_ = r.actuated;
    twoAxes_ = r.twoAxes;
}

void InputAction::start() {
    phase_ = InputActionPhase::Started;
    startedNow_ = true;
    started.raise(*this);
}

void InputAction::perform() {
    phase_ = InputActionPhase::Performed;
    performedNow_ = true;
    performed.raise(*this);
}

// The phase changes before the event, so a listener that calls disable() finds the action no
// longer in progress and does not raise canceled a second time.
void InputAction::cancel() {
    phase_ = InputActionPhase::Canceled;
    canceledNow_ = true;
    canceled.raise(*this);
}

} // namespace engine
