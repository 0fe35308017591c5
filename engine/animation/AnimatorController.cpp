/*
 * Turns controller data into the index-based form that the lookups at the end read. The order in
 * build() matters, because each stage looks names up in what the one before it kept: parameters
 * first, then for each layer its states, then its transitions. An entry that can't be resolved is
 * logged and either skipped or given a fallback, so the caller gets a controller even from partly
 * bad data. After that the methods only read.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& json, const std::string& source,
                                                                 const ClipLookup& clips) {
    AnimatorControllerData data;
    LoggingFieldContext ctx("Animation");
    ctx.path = source;
    FieldCodec<AnimatorControllerData>::read(json, data, ctx);
    return build(data, source, clips);
}

std::shared_ptr<AnimatorController> AnimatorController::build(const AnimatorControllerData& data,
                                                              const std::string& source, const ClipLookup& clips) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    c.name_ = data.name.empty() ? source : data.name;
    auto problem = [&](const std::string& message) { Log::error("Animation", source + ": " + message); };

    // An index is a position in parameters_, not in the data, so a skipped entry shifts those
    // after it. Of two with the same name the first stays.
    for (const AnimatorParameterData& p : data.parameters) {
        if (p.name.empty() || c.parameterIndex(p.name) >= 0) {
            problem("parameter without a name or named twice: '" + p.name + "'");
            continue;
        }
        c.parameters_.push_back(p);
    }

    for (const AnimatorLayerData& ld : data.layers) {
        Layer layer;
        layer.name = ld.name;
        // layers_ is empty only until the first layer is pushed at the end of this loop's body.
        // Later layers are clamped, so 1.5 becomes 1.
        layer.weight = c.layers_.empty() ? 1.0f : std::clamp(ld.weight, 0.0f, 1.0f); // the first layer is whole
        for (const AnimatorStateData& sd : ld.states) {
            if (sd.name.empty() || std::any_of(layer.states.begin(), layer.states.end(),
                                               [&](const State& s) { return s.name == sd.name; })) {
                problem("layer " + ld.name + ": state without a name or named twice: '" + sd.name + "'");
                continue;
            }
            State s;
            s.name = sd.name;
            s.tag = sd.tag;
            s.speed = sd.speed;
            s.behaviours = sd.behaviours;
            if (!sd.clip.empty()) {
                // With no lookup function, a named clip counts as not found. The state is still
                // kept, without a clip, so that transitions naming it resolve.
                s.clip = clips ? clips(sd.clip) : nullptr;
                if (!s.clip) problem("state " + sd.name + ": clip " + sd.clip + " not found");
            }
            if (!sd.speedParameter.empty()) {
                s.speedParameter = c.parameterIndex(sd.speedParameter);
                // The sign is tested first because -1 must not be used as a subscript. After a
                // failure the state plays at its plain speed setting, with no parameter.
                if (s.speedParameter < 0 ||
                    c.parameters_[static_cast<size_t>(s.speedParameter)].type != AnimatorParameterType::Float) {
                    problem("state " + sd.name + ": speed parameter " + sd.speedParameter + " is not a float parameter");
                    s.speedParameter = -1;
                }
            }
            layer.states.push_back(std::move(s));
        }
        // Searches the states that were kept, not those in the data: with Idle, Idle, Run the
        // second Idle is dropped and Run gets index 1, not 2. It is therefore usable only once the
        // state loop is done.
        auto stateOf = [&](const std::string& name) {
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == name) return static_cast<int>(i);
            return -1;
        };
        if (!ld.defaultState.empty()) {
            layer.defaultState = stateOf(ld.defaultState);
            if (layer.defaultState < 0) {
                problem("layer " + ld.name + ": default state " + ld.defaultState + " not found");
                layer.defaultState = 0;
            }
        }
        for (const AnimatorTransitionData& td : ld.transitions) {
            Transition t;
            std::string what = "transition " + td.from + " -> " + td.to;
            t.from = td.from == "AnyState" ? -1 : stateOf(td.from);
            t.to = stateOf(td.to);
            // A from of -1 stands for AnyState but is also what stateOf() gives for an unknown
            // name, so the name itself is checked to tell them apart.
            if ((t.from < 0 && td.from != "AnyState") || t.to < 0) {
                problem(what + ": unknown state");
                continue;
            }
            bool ok = true;
            for (const AnimatorConditionData& cd : td.conditions) {
                Condition cond{c.parameterIndex(cd.parameter), cd.mode, cd.threshold};
                if (cond.parameter < 0) {
                    problem(what + ": unknown parameter " + cd.parameter);
                    // The loop goes on so that every unknown parameter of this transition is
                    // logged. The whole transition is then dropped, which keeps a parameter index
                    // of -1 out of the finished layer.
                    ok = false;
                }
                t.conditions.push_back(cond);
            }
            if (!ok) continue;
            if (t.conditions.empty() && !td.hasExitTime) {
                problem(what + ": neither conditions nor an exit time; it never fires");
                continue;
            }
            t.hasExitTime = td.hasExitTime;
            t.exitTime = td.exitTime;
            t.duration = std::max(0.0f, td.duration);
            t.offset = td.offset;
            t.canTransitionToSelf = td.canTransitionToSelf;
            // Taken before the push below, so it is the position the transition is about to get.
            // States and the any-state list store these indices in data order, and they stay valid
            // when the vector reallocates.
            int index = static_cast<int>(layer.transitions.size());
            if (t.from < 0) layer.anyStateTransitions.push_back(index);
            else layer.states[static_cast<size_t>(t.from)].transitions.push_back(index);
            layer.transitions.push_back(std::move(t));
        }
        c.layers_.push_back(std::move(layer));
    }
    return controller;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::layerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A layer out of range gives -1, so the result of layerIndex() can be passed in unchecked.
int AnimatorController::stateIndex(int layer, std::string_view name) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares clips by pointer and lists them in order of first use. The pointers don't own anything;
// the controller's states hold the shared ownership.
std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    for (const Layer& l : layers_)
        for (const State& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end()) out.push_back(s.clip.get());
    return out;
}

} // namespace engine
