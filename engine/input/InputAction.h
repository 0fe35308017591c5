#pragma once
// A named action fed by bindings, evaluated once per frame in the Input
// phase after the devices. When several bindings are actuated, the one with
// the largest magnitude drives the value.
//
// Phases (an action starts Disabled; enable() makes it Waiting):
//   Button       press: Started then Performed at once; release: Canceled.
//                With a hold duration: press: Started; held that long
//                (unscaled time): Performed; released before or after: Canceled.
//                A press and release inside one frame still starts (and
//                performs without a hold) and then cancels in that frame.
//                A button already held when the action is enabled needs a
//                fresh press.
//   Value        leaving zero: Started then Performed; each change while
//                actuated: Performed; back to zero: Canceled.
//   PassThrough  Performed whenever the value changes; never started or canceled.
// Canceled lasts for the frame it happened in, then the action is Waiting.
// Disabling an action in progress cancels it.

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"

#include <string>
#include <vector>

namespace engine {

class InputSystem;

// Analog is the type named "Value" in action data: it reports a changing value.
enum class InputActionType { Button, Analog, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string mapName, const InputSystem& input);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    std::string fullName() const { return mapName_ + "/" + name_; }
    InputActionType type() const { return type_; }
    // Changing the type cancels an action in progress.
    void setType(InputActionType type);

    InputAction& addBinding(InputBinding binding);
    void clearBindings() { bindings_.clear(); }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // Button actions only; 0 turns the hold off. Bad values log an error.
    InputAction& setHold(float seconds);
    float holdDuration() const { return hold_; }

    void enable();
    void disable();
    bool enabled() const { return enabled_; }

    InputActionPhase phase() const { return phase_; }
    bool inProgress() const { return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed; }
    bool wasStartedThisFrame() const { return startedNow_; }
    bool wasPerformedThisFrame() const { return performedNow_; }
    bool wasCanceledThisFrame() const { return canceledNow_; }

    bool readBool() const { return actuated_; }
    float readFloat() const { return twoAxes_ ? value_.length() : value_.x; }
    Vec2 readVec2() const { return value_; }

    Event<const InputAction&> started;
    Event<const InputAction&> performed;
    Event<const InputAction&> canceled;

    // The input system's side: once per frame, unscaled time.
    void update(double now);

private:
    struct Combined {
        ControlReading best;
        bool anyPressed = false;    // some button went down this frame
        bool tapped = false;        // pressed and released within this frame
        bool pressedAgain = false;  // released and pressed again within this frame
    };
    Combined readBindings() const;
    void updateButton(Combined c, double now);
    void updateValue(const Combined& c);
    void updatePassThrough(const Combined& c);
    void setValue(const ControlReading& r);
    void start();
    void perform();
    void cancel();

    std::string name_;
    InputActionType type_;
    std::string mapName_;
    const InputSystem& input_;
    std::vector<InputBinding> bindings_;
    float hold_ = 0;
    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool waitForRelease_ = false;
    double pressTime_ = 0;
    Vec2 value_;
    bool actuated_ = false;
    bool twoAxes_ = false;
    bool startedNow_ = false, performedNow_ = false, canceledNow_ = false;
};

} // namespace engine
