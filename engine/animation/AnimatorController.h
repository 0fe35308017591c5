#pragma once
// An animator controller: parameters and layers of states with clips, and
// the transitions between them, read from JSON (docs/animation-format.md)
// and shared by every animator that uses it. Names are resolved to indices
// once here; clips are found through AnimationSource. Bad parts (unknown
// states, parameters or clips) are logged and left out.

#include "engine/animation/AnimationClip.h"
#include "engine/core/FieldCodec.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::AnimatorParameterType, Float, Int, Bool, Trigger);
DESKBOUND_ENUM_NAMES(engine::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

namespace engine {

// A JSON value kept as it is (the fields of a state behaviour).
struct RawJson {
    Json value;
};

template <>
struct FieldCodec<RawJson> {
    static Json write(const RawJson& r, FieldContext&) { return r.value; }
    static bool read(const Json& j, RawJson& r, FieldContext&) {
        r.value = j;
        return true;
    }
};

// --- the data as read ---------------------------------------------------

struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorConditionData {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransitionData {
    std::string from; // "AnyState" for a transition from every state
    std::string to;
    std::vector<AnimatorConditionData> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds of cross-fade
    float offset = 0;    // normalized start time in the target state
    bool canTransitionToSelf = false; // AnyState only
};

struct StateBehaviourData {
    std::string type;
    RawJson fields;
};

struct AnimatorStateData {
    std::string name;
    std::string clip; // content address; empty: a state that only waits
    float speed = 1;
    std::string speedParameter; // a float parameter that multiplies speed
    std::string tag;
    std::vector<StateBehaviourData> behaviours;
};

struct AnimatorLayerData {
    std::string name;
    float weight = 1;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
};

struct AnimatorControllerData {
    std::string name;
    std::vector<AnimatorParameterData> parameters;
    std::vector<AnimatorLayerData> layers;
};

// --- resolved -------------------------------------------------------------

class AnimatorController {
public:
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string& address)>;

    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1; // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        float offset = 0;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        std::string tag;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        int speedParameter = -1;
        std::vector<int> transitions; // from this state, in order
        std::vector<StateBehaviourData> behaviours;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyStateTransitions;
    };

    static std::shared_ptr<AnimatorController> fromJson(const Json& json, const std::string& source,
                                                        const ClipLookup& clips);
    static std::shared_ptr<AnimatorController> build(const AnimatorControllerData& data, const std::string& source,
                                                     const ClipLookup& clips);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameterData>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }
    int parameterIndex(std::string_view name) const;
    int layerIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const; // -1 when none
    // Every clip its states play, once each.
    std::vector<const AnimationClip*> clips() const;

private:
    std::string name_;
    std::vector<AnimatorParameterData> parameters_;
    std::vector<Layer> layers_;
};

} // namespace engine
