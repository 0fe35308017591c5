/*
 * Runs a controller's layers as state machines and poses the object from their clips. Parameters,
 * layers and attached behaviours are parallel to the controller's data and are built by rebind(),
 * which ensureController() runs when first needed. update() then advances each layer, lets it
 * finish or start a transition, calls its behaviours and finally mixes one pose. Behaviour
 * callbacks may call back into the animator, so layers are reached by index and state is settled
 * before a callback wherever the order matters.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSource.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Marks the address as tried, so setting a null controller is not undone by a later load from
    // controllerAddress.
    loadTried_ = true;
    // Without a game object rebind() returns early and this stays false; ensureController() then
    // binds at a later call.
    bound_ = false;
    if (controller_) rebind();
}

// Returns whether the animator is ready for use. The address is tried once, so a failed load is
// not repeated every frame, but binding is tried again on each call until there is an object.
bool Animator::ensureController() {
    if (bound_) return true;
    if (!controller_ && !loadTried_) {
        loadTried_ = true;
        if (controllerAddress) controller_ = AnimationSource::controller(controllerAddress.address);
    }
    if (controller_ && gameObject()) rebind();
    return bound_;
}

void Animator::rebind() {
    if (!controller_ || !gameObject()) return;
    bindings_.bind(*gameObject(), controller_->clips());
    // Set before the enter callbacks run in resetLayers(): a callback that sets a parameter would
    // otherwise reach rebind() again through ensureController(). Parameters and behaviours come
    // before the layers for the same reason, as those callbacks read the one and are found in the
    // other.
    bound_ = true;
    resetParameters();
    makeBehaviours();
    resetLayers();
}

void Animator::resetParameters() {
    const auto& params = controller_->parameters();
    floats_.assign(params.size(), 0.0f);
    ints_.assign(params.size(), 0);
    bools_.assign(params.size(), 0);
    for (size_t i = 0; i < params.size(); ++i) {
        floats_[i] = params[i].defaultFloat;
        ints_[i] = params[i].defaultInt;
        // Triggers always start unset, because only Bool parameters take their default here.
        bools_[i] = params[i].type == AnimatorParameterType::Bool && params[i].defaultBool;
    }
}

void Animator::resetLayers() {
    const auto& layers = controller_->layers();
    // Weights are gathered before assign() wipes the layers. With keepStateOnDisable a layer keeps
    // the weight it had, and layers beyond the old count take the controller's.
    std::vector<float> weights;
    for (size_t i = 0; i < layers.size(); ++i)
        weights.push_back(i < layers_.size() && keepStateOnDisable ? layers_[i].weight : layers[i].weight);
    layers_.assign(layers.size(), LayerRun{});
    for (size_t i = 0; i < layers.size(); ++i) {
        layers_[i].weight = weights[i];
        if (!layers[i].states.empty()) layers_[i].current.state = layers[i].defaultState;
    }
    // Enter callbacks wait until every layer has its weight and state, so one that asks about a
    // later layer does not find it empty.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].current.state >= 0) callBehaviours(static_cast<int>(i), layers_[i].current, Callback::Enter);
}

// Rebuilds the list for the current controller. Behaviours made from the controller's data are
// dropped and created afresh, losing what they had stored, while those attached by code are kept
// as the same objects and looked up again by state name. One whose state no longer exists is
// dropped, and the kept ones follow the controller's own.
void Animator::makeBehaviours() {
    std::vector<AttachedBehaviour> kept;
    for (AttachedBehaviour& b : behaviours_) {
        if (b.fromController) continue;
        b.state = controller_->stateIndex(b.layer, b.stateName);
        if (b.state >= 0) kept.push_back(std::move(b));
    }
    behaviours_.clear();
    const auto& layers = controller_->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            for (const StateBehaviourData& d : layers[l].states[s].behaviours) {
                auto b = StateMachineBehaviour::create(d.type, d.fields.value, controller_->name());
                if (!b) continue;
                behaviours_.push_back({static_cast<int>(l), static_cast<int>(s), layers[l].states[s].name,
                                       std::shared_ptr<StateMachineBehaviour>(std::move(b)), true});
            }
        }
    }
    for (AttachedBehaviour& b : kept) behaviours_.push_back(std::move(b));
}

void Animator::addStateBehaviour(int layer, const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (!ensureController()) return;
    int index = controller_->stateIndex(layer, state);
    if (index < 0 || !behaviour) {
        Log::error("Animation", "no state " + state + " on layer " + std::to_string(layer) + " for a behaviour");
        return;
    }
    // The state's name is stored beside its index because the index may differ after a rebind to
    // another controller. No enter callback is made, even if the state is already playing.
    behaviours_.push_back({layer, index, state, std::move(behaviour), false});
}

// --- parameters -------------------------------------------------------------

int Animator::parameter(const std::string& name, AnimatorParameterType type) const {
    // No controller gives -1 without a warning; an unknown name or wrong type warns. Callers treat
    // any negative index as nothing to do.
    if (!controller_) return -1;
    int index = controller_->parameterIndex(name);
    if (index < 0 || controller_->parameters()[static_cast<size_t>(index)].type != type) {
        Log::warning("Animation", "animator of " + (gameObject() ? gameObject()->name() : std::string("?")) +
                                      " has no " + std::string(enumName(type)) + " parameter " + name);
        return -1;
    }
    return index;
}

void Animator::setTrigger(const std::string& name) {
    ensureController();
    if (int i = parameter(name, AnimatorParameterType::Trigger); i >= 0) bools_[static_cast<size_t>(i)] = 1;
}

void Animator::resetTrigger(const std::string& name) {
    ensureController();
    if (int i = parameter(name, AnimatorParameterType::Trigger); i >= 0) bools_[static_cast<size_t>(i)] = 0;
}

void Animator::setBool(const std::string& name, bool value) {
    ensureController();
    if (int i = parameter(name, AnimatorParameterType::Bool); i >= 0) bools_[static_cast<size_t>(i)] = value;
}

bool Animator::getBool(const std::string& name) const {
    // Getters are const and cannot load or bind, so before binding they return zero without a
    // warning and do not index the still empty value lists.
    int i = bound_ ? parameter(name, AnimatorParameterType::Bool) : -1;
    return i >= 0 && bools_[static_cast<size_t>(i)];
}

void Animator::setInteger(const std::string& name, int value) {
    ensureController();
    if (int i = parameter(name, AnimatorParameterType::Int); i >= 0) ints_[static_cast<size_t>(i)] = value;
}

int Animator::getInteger(const std::string& name) const {
    int i = bound_ ? parameter(name, AnimatorParameterType::Int) : -1;
    return i >= 0 ? ints_[static_cast<size_t>(i)] : 0;
}

void Animator::setFloat(const std::string& name, float value) {
    ensureController();
    if (int i = parameter(name, AnimatorParameterType::Float); i >= 0) floats_[static_cast<size_t>(i)] = value;
}

float Animator::getFloat(const std::string& name) const {
    int i = bound_ ? parameter(name, AnimatorParameterType::Float) : -1;
    return i >= 0 ? floats_[static_cast<size_t>(i)] : 0.0f;
}

bool Animator::hasParameter(const std::string& name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

// --- states and layers ----------------------------------------------------

int Animator::layerIndex(std::string_view name) const { return controller_ ? controller_->layerIndex(name) : -1; }

float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::setLayerWeight(int layer, float weight) {
    ensureController();
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::hasState(int layer, std::string_view state) const {
    return controller_ && controller_->stateIndex(layer, state) >= 0;
}

// A layer of 0 or more is the only one tested; a negative layer searches from layer 0 upwards and
// stops at the first match.
int Animator::findLayerWith(const std::string& state, int layer) const {
    if (layer >= 0) return hasState(layer, state) ? layer : -1;
    for (int l = 0; l < layerCount(); ++l)
        if (hasState(l, state)) return l;
    return -1;
}

// Gives null for a negative state, which is how a layer with no states is skipped. The layer must
// be below the controller's layer count.
const AnimatorController::State* Animator::stateOf(int layer, int state) const {
    if (!controller_ || layer < 0 || state < 0) return nullptr;
    const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
    return static_cast<size_t>(state) < states.size() ? &states[static_cast<size_t>(state)] : nullptr;
}

float Animator::stateLength(const AnimatorController::State& s) const {
    return s.clip && s.clip->duration() > 0 ? s.clip->duration() : 1.0f; // a state without a clip lasts a second
}

float Animator::stateSpeed(const AnimatorController::State& s) const {
    // The multiplier is read at each call, so changing the parameter alters the speed of a state
    // already playing.
    float multiplier = s.speedParameter >= 0 ? floats_[static_cast<size_t>(s.speedParameter)] : 1.0f;
    return s.speed * multiplier;
}

AnimatorStateInfo Animator::infoOf(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorController::State* s = stateOf(layer, p.state);
    if (!s) return info;
    info.name = s->name;
    info.tag = s->tag;
    // Whole loops are counted, not wrapped: 5 seconds into a 2-second clip gives 2.5. Without a
    // clip the time is divided by one second, although length is reported as 0.
    info.normalizedTime = p.time / stateLength(*s);
    info.length = s->clip ? s->clip->duration() : 0.0f;
    info.speed = stateSpeed(*s);
    info.loop = s->clip && s->clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return infoOf(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    if (!isInTransition(layer)) return {};
    return infoOf(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

float Animator::currentClipLength(int layer) const { return currentStateInfo(layer).length; }

bool Animator::play(const std::string& state, int layer, float normalizedTime) {
    ensureController();
    int l = findLayerWith(state, layer);
    if (l < 0) {
        Log::warning("Animation", "animator has no state " + state);
        return false;
    }
    int index = controller_->stateIndex(l, state);
    // Converts to seconds: 0.5 in a 2-second clip starts at 1.0.
    float start = normalizedTime * stateLength(*stateOf(l, index));
    size_t li = static_cast<size_t>(l);
    // During a cross-fade both states have been entered, so both get their exit callback, the
    // target first. The flag is cleared beforehand, so the callback sees no transition running.
    if (layers_[li].inTransition) {
        layers_[li].inTransition = false;
        callBehaviours(l, layers_[li].next, Callback::Exit);
        layers_[li].next = {};
    }
    if (layers_[li].current.state >= 0) callBehaviours(l, layers_[li].current, Callback::Exit);
    // Time and last time begin equal and started is false, so the first advance also fires an
    // event lying exactly at the start.
    layers_[li].current = {index, start, start, false};
    callBehaviours(l, layers_[li].current, Callback::Enter);
    return true;
}

bool Animator::crossFade(const std::string& state, float seconds, int layer, float normalizedTime) {
    ensureController();
    int l = findLayerWith(state, layer);
    if (l < 0) {
        Log::warning("Animation", "animator has no state " + state);
        return false;
    }
    // Unlike play(), the current state stays current and keeps playing until the fade ends.
    startTransition(l, controller_->stateIndex(l, state), seconds, normalizedTime);
    return true;
}

// --- the step ---------------------------------------------------------------

float Animator::frameDelta() const {
    return updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void Animator::advance(int layer, Playing& p, float dt) {
    const AnimatorController::State* s = stateOf(layer, p.state);
    if (!s) return;
    p.lastTime = p.time;
    p.time += dt * stateSpeed(*s);
    // Only a state's first advance includes its starting time. From 0 with steps of 0.1 the ranges
    // are [0, 0.1], then (0.1, 0.2], so no event is fired twice.
    bool first = !p.started;
    p.started = true;
    if (s->clip && gameObject()) fireAnimationEvents(*s->clip, p.lastTime, p.time, first, *gameObject());
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    // All conditions must hold, and an empty list holds at once, leaving the exit time to decide.
    // Values are compared as floats, with bools and triggers as 0 or 1.
    for (const AnimatorController::Condition& c : t.conditions) {
        size_t i = static_cast<size_t>(c.parameter);
        AnimatorParameterType type = controller_->parameters()[i].type;
        float value = type == AnimatorParameterType::Float ? floats_[i]
                      : type == AnimatorParameterType::Int ? static_cast<float>(ints_[i])
                                                           : static_cast<float>(bools_[i]);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = value != 0; break;
        case AnimatorConditionMode::IfNot: ok = value == 0; break;
        case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
        case AnimatorConditionMode::Less: ok = value < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(int layer, const AnimatorController::Transition& t, const Playing& p) const {
    if (!t.hasExitTime) return true;
    const AnimatorController::State* s = stateOf(layer, p.state);
    if (!s) return false;
    float length = stateLength(*s);
    float before = p.lastTime / length;
    float now = p.time / length;
    if (s->clip && s->clip->isLooping() && t.exitTime < 1) {
        // Once in every loop: when this frame passed exitTime + k.
        float k = std::floor(now - t.exitTime);
        return k >= 0 && t.exitTime + k > before;
    }
    // For clips that don't loop, or exit times of 1 and more, this stays true once reached, so a
    // condition that comes to hold later can still fire.
    return now >= t.exitTime;
}

// Clears only the triggers this transition tests, whatever the mode of the test; bools keep their
// value.
void Animator::consumeTriggers(const AnimatorController::Transition& t) {
    for (const AnimatorController::Condition& c : t.conditions)
        if (controller_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            bools_[static_cast<size_t>(c.parameter)] = 0;
}

void Animator::checkTransitions(int layer) {
    const AnimatorController::Layer& data = controller_->layers()[static_cast<size_t>(layer)];
    const Playing& current = layers_[static_cast<size_t>(layer)].current;
    const AnimatorController::State* state = stateOf(layer, current.state);
    if (!state) return;
    auto fires = [&](int index, bool any) {
        const AnimatorController::Transition& t = data.transitions[static_cast<size_t>(index)];
        // Without this check an any-state transition whose conditions stay true would restart its
        // own target again and again.
        if (any && t.to == current.state && !t.canTransitionToSelf) return false;
        return conditionsHold(t) && exitTimeReached(layer, t, current);
    };
    auto take = [&](int index) {
        const AnimatorController::Transition& t = data.transitions[static_cast<size_t>(index)];
        // Consumed before the target is entered, so a trigger set again by an enter callback
        // survives.
        consumeTriggers(t);
        startTransition(layer, t.to, t.duration, t.offset);
    };
    for (int index : data.anyStateTransitions)
        if (fires(index, true)) return take(index);
    for (int index : state->transitions)
        if (fires(index, false)) return take(index);
}

void Animator::startTransition(int layer, int state, float seconds, float normalizedOffset) {
    size_t l = static_cast<size_t>(layer);
    // A fade already running is completed at once: its target becomes the current state, and the
    // new fade starts from there.
    if (layers_[l].inTransition) finishTransition(layer);
    float start = normalizedOffset * stateLength(*stateOf(layer, state));
    layers_[l].next = {state, start, start, false};
    layers_[l].inTransition = true;
    layers_[l].elapsed = 0;
    layers_[l].duration = seconds;
    callBehaviours(layer, layers_[l].next, Callback::Enter);
    // The flag is tested again because the enter callback may have called play(), which cancels
    // the transition and empties next. Finishing then would replace the current state with none.
    if (seconds <= 0 && layers_[l].inTransition) finishTransition(layer);
}

void Animator::finishTransition(int layer) {
    size_t l = static_cast<size_t>(layer);
    // The old state is copied and the layer fully switched before the exit callback, so a callback
    // that asks for the current state gets the new one.
    Playing old = layers_[l].current;
    layers_[l].current = layers_[l].next;
    layers_[l].next = {};
    layers_[l].inTransition = false;
    callBehaviours(layer, old, Callback::Exit);
}

void Animator::callBehaviours(int layer, const Playing& p, Callback which) {
    // Shared pointers are copied out first, because a callback may attach a behaviour or rebind
    // and so change the list being walked. The copies also keep the behaviours alive until all
    // have been called. They all receive the same state info, taken before the first call.
    std::vector<std::shared_ptr<StateMachineBehaviour>> due;
    for (const AttachedBehaviour& b : behaviours_)
        if (b.layer == layer && b.state == p.state) due.push_back(b.behaviour);
    if (due.empty()) return;
    AnimatorStateInfo info = infoOf(layer, p);
    for (const auto& b : due) {
        switch (which) {
        case Callback::Enter: b->onStateEnter(*this, info, layer); break;
        case Callback::Update: b->onStateUpdate(*this, info, layer); break;
        case Callback::Exit: b->onStateExit(*this, info, layer); break;
        }
    }
}

void Animator::update(float deltaTime) {
    if (!ensureController()) return;
    float dt = deltaTime * speed;
    for (int l = 0; l < layerCount(); ++l) {
        size_t li = static_cast<size_t>(l);
        if (layers_[li].current.state < 0) continue;
        advance(l, layers_[li].current, dt);
        if (layers_[li].inTransition) {
            advance(l, layers_[li].next, dt);
            // The fade runs on the animator's scaled time: at speed 2 a duration of 0.5 passes in
            // 0.25 seconds of frame time.
            layers_[li].elapsed += dt;
            // A layer that ends a fade in this frame does not look for a new transition until the
            // next one.
            if (layers_[li].elapsed >= layers_[li].duration) finishTransition(l);
        } else {
            checkTransitions(l);
        }
        // Read again after the step above, so a state that has just taken over gets the update
        // callback and the one that left does not. A fade started in this frame has its target
        // updated too, still at its start time.
        callBehaviours(l, layers_[li].current, Callback::Update);
        if (layers_[li].inTransition) callBehaviours(l, layers_[li].next, Callback::Update);
    }
    applyPose();
}

void Animator::applyPose() {
    mixer_.begin(bindings_);
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& r = layers_[static_cast<size_t>(l)];
        mixer_.beginLayer();
        // With 0.1 of 0.4 seconds elapsed the next state weighs 0.25 and the current one 0.75. A
        // state without a clip adds nothing, though the other keeps its share.
        float nextWeight = r.inTransition && r.duration > 0 ? std::clamp(r.elapsed / r.duration, 0.0f, 1.0f) : 0.0f;
        if (const auto* s = stateOf(l, r.current.state); s && s->clip)
            mixer_.add(*s->clip, s->clip->clipTime(r.current.time), 1 - nextWeight);
        if (const auto* s = r.inTransition ? stateOf(l, r.next.state) : nullptr; s && s->clip)
            mixer_.add(*s->clip, s->clip->clipTime(r.next.time), nextWeight);
        // Layer 0 is mixed at full weight, so setLayerWeight() on it changes the stored number but
        // not the pose.
        mixer_.endLayer(l == 0 ? 1.0f : r.weight);
    }
    mixer_.apply();
}

// --- lifecycle ----------------------------------------------------------------

void Animator::awake() { ensureController(); }

void Animator::onEnable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->add(this);
    // The first enable does not restart anything; only one that follows onDisable() goes further.
    if (!wasDisabled_) return;
    wasDisabled_ = false;
    if (keepStateOnDisable) {
        // Only the targets are found again here; states, times and parameters carry on from where
        // they stopped.
        if (controller_ && gameObject()) bindings_.bind(*gameObject(), controller_->clips());
    } else {
        rebind();
    }
}

void Animator::onDisable() {
    wasDisabled_ = true;
    // Uses find(), so disabling does not create a system just to be removed from it.
    if (AnimationSystem* system = AnimationSystem::find()) system->remove(this);
}

} // namespace engine
