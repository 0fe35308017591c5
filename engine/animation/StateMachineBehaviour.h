#pragma once
// Game code attached to an animator state: told when the state is entered
// (a transition into it starts), on each update while it plays, and when it
// is left (the transition out ends). Types that controller data names are
// registered once with their fields:
//
//   StateMachineBehaviour::registerType<CatSpinState>("CatSpinState")
//       .field("animationName", &CatSpinState::animationName);
//
// and each animator gets its own instances, made when it binds.

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void onStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

    template <class T> static TypeBuilder<T> registerType(const std::string& name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        addFactory(name, [](const Json& fields, FieldContext& ctx) {
            auto b = std::make_unique<T>();
            if (!fields.is_null()) readRecord(typeid(T), b.get(), fields, ctx);
            return std::unique_ptr<StateMachineBehaviour>(std::move(b));
        });
        return TypeRegistry::instance().addRecord<T>(name);
    }

    // A new behaviour of a registered type with its fields read; null (and a
    // log line) for an unknown type.
    static std::unique_ptr<StateMachineBehaviour> create(const std::string& type, const Json& fields,
                                                         const std::string& source);

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Json&, FieldContext&)>;

private:
    static void addFactory(const std::string& name, Factory factory);
};

} // namespace engine
