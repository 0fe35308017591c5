#pragma once
// Plays an animator controller on its object and the objects below it.
//
// Each frame (the Animators step, after Update and before LateUpdate) every
// layer, in order:
//   1. advances its state (and, while cross-fading, the next state) by the
//      frame's delta (scaled, or unscaled with UpdateMode::UnscaledTime)
//      times the animator's speed, the state's speed and its multiplier
//      parameter, and fires the clip events passed on the way
//   2. ends a cross-fade whose duration is up (exit callbacks of the old state)
//   3. when not cross-fading, takes the first transition whose conditions
//      and exit time hold: any-state transitions first, then the current
//      state's, in the order written; triggers it tests are consumed. The
//      target state is entered (enter callbacks) and, with no duration,
//      replaces the current state at once.
//   4. update callbacks of the playing states
// Then the layers' clips are mixed (PoseMixer) and written to the targets.
// One transition per layer per frame. A trigger stays set until a
// transition consumes it or resetTrigger().
//
// The controller is read from `controller` (a content address, through
// AnimationSource) when the animator wakes, or set with setController().
// Enabling the animator again after it was disabled (or its object was
// deactivated) rebinds it: targets are found again, every layer restarts
// in its default state and parameters take their defaults, unless
// keepStateOnDisable is set. Without a controller it does nothing.

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/PoseMixer.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/ContentRef.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::AnimatorUpdateMode, Normal, UnscaledTime);

namespace engine {

class Animator : public Behaviour {
public:
    ContentRef controllerAddress;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    bool keepStateOnDisable = false;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    bool hasController() const { return controller_ != nullptr; }

    // Parameters by name; an unknown name or a parameter of another type is
    // logged and ignored (getters return the type's zero).
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Switches to a state at once (normalized start time); layer -1 is the
    // first layer that has the state. False (logged) when none has it.
    bool play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // Cross-fades to a state over `seconds`.
    bool crossFade(const std::string& state, float seconds, int layer = -1, float normalizedTime = 0);
    // Play(state) on the first layer that has it, for calls by name.
    void playByName(std::string state) { play(state); }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    bool hasState(int layer, std::string_view state) const;

    AnimatorStateInfo currentStateInfo(int layer) const;
    AnimatorStateInfo nextStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    float currentClipLength(int layer = 0) const;

    // Binds the targets again and restarts every layer with default parameters.
    void rebind();

    // Attaches a behaviour to a state (kept across rebinds).
    void addStateBehaviour(int layer, const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
    template <class T> T* getBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
        return nullptr;
    }

    // Advances by deltaTime seconds of its time (before speed) and applies
    // the pose; the Animators step calls it with the frame's delta.
    void update(float deltaTime);
    // The delta of this frame for updateMode.
    float frameDelta() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;      // seconds played, from the start
        float lastTime = 0;  // before this frame's advance
        bool started = false;
    };
    struct LayerRun {
        Playing current, next;
        bool inTransition = false;
        float elapsed = 0;
        float duration = 0;
        float weight = 1;
    };
    struct AttachedBehaviour {
        int layer = 0;
        int state = 0;
        std::string stateName; // for behaviours attached by code: found again on rebind
        std::shared_ptr<StateMachineBehaviour> behaviour;
        bool fromController = false;
    };
    enum class Callback { Enter, Update, Exit };

    bool ensureController();
    void resetParameters();
    void resetLayers();
    void makeBehaviours();
    int parameter(const std::string& name, AnimatorParameterType type) const;
    int findLayerWith(const std::string& state, int layer) const;
    const AnimatorController::State* stateOf(int layer, int state) const;
    float stateLength(const AnimatorController::State& s) const;
    float stateSpeed(const AnimatorController::State& s) const;
    AnimatorStateInfo infoOf(int layer, const Playing& p) const;
    void advance(int layer, Playing& p, float dt);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    bool exitTimeReached(int layer, const AnimatorController::Transition& t, const Playing& p) const;
    void consumeTriggers(const AnimatorController::Transition& t);
    void checkTransitions(int layer);
    void startTransition(int layer, int state, float seconds, float normalizedOffset);
    void finishTransition(int layer);
    void callBehaviours(int layer, const Playing& p, Callback which);
    void applyPose();

    std::shared_ptr<const AnimatorController> controller_;
    AnimationBindings bindings_;
    PoseMixer mixer_;
    std::vector<float> floats_;
    std::vector<int> ints_;
    std::vector<char> bools_; // bools and triggers
    std::vector<LayerRun> layers_;
    std::vector<AttachedBehaviour> behaviours_;
    bool bound_ = false;
    bool wasDisabled_ = false;
    bool loadTried_ = false;
};

} // namespace engine
