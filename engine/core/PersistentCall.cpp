/*
 * Runs methods named by data, looked up through the TypeRegistry. A PersistentCall settles on one
 * receiver, the object or one of its components, and fits its JSON argument to what that method
 * declares. The two message functions call every component that qualifies, gathering handles first
 * and invoking afterwards.
 */
#include "engine/core/PersistentCall.h"

#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// An empty optional means the argument does not fit, while an empty Value is the good result for a
// method that takes none. Conversions are few: true becomes 1 for Int, 7 becomes true for Bool,
// null becomes an empty text for String. 3.0 is refused for Int because JSON holds it as a float.
std::optional<Value> convert(const Json& arg, const Handle<Object>& object, ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return Value{};
    case ArgKind::Int:
        if (int n = 0; arg.is_number_integer() && jsonNumberAs(arg, n)) return Value{n};
        if (arg.is_boolean()) return Value{arg.get<bool>() ? 1 : 0};
        break;
    case ArgKind::Float:
        if (float f = 0; jsonNumberAs(arg, f)) return Value{f};
        break;
    case ArgKind::Bool:
        if (arg.is_boolean()) return Value{arg.get<bool>()};
        if (arg.is_number_integer()) return Value{arg.get<long long>() != 0};
        break;
    case ArgKind::String:
        if (arg.is_string()) return Value{arg.get<std::string>()};
        if (arg.is_null()) return Value{std::string()};
        break;
    case ArgKind::Object: return Value{object};
    }
    return std::nullopt;
}

} // namespace

bool PersistentCall::invoke() const {
    GameObject* go = target.get();
    if (!go) {
        Log::warning("PersistentCall", "target of '" + method + "' is missing");
        return false;
    }
    TypeRegistry& reg = TypeRegistry::instance();
    Object* receiver = nullptr;
    MethodRef ref;
    // The first match wins and later candidates are ignored. A component that fits the wanted type
    // but lacks the method is passed over, so the search goes on to the next one.
    auto consider = [&](Object& o) {
        if (receiver) return;
        const TypeInfo* t = reg.typeOf(o);
        if (!t) return;
        if (!component.empty()) {
            const TypeInfo* wanted = reg.find(component);
            if (!wanted || !t->isA(*wanted)) return;
        }
        if (MethodRef m = t->findMethod(method)) {
            receiver = &o;
            ref = m;
        }
    };
    if (component.empty() || component == "GameObject") consider(*go);
    for (auto& c : go->components()) consider(*c);
    if (!receiver) {
        Log::error("PersistentCall", "nothing on " + go->name() + " answers '" +
                                         (component.empty() ? method : component + "." + method) + "'");
        return false;
    }
    // The conversion has to wait until the receiver is known, since two types may declare the same
    // method name with different argument kinds.
    auto value = convert(argument, objectArgument, ref.method->arg);
    if (!value) {
        Log::error("PersistentCall", "argument of '" + method + "' on " + go->name() + " does not fit");
        return false;
    }
    return reg.invoke(*receiver, method, *value);
}

int sendMessage(GameObject& target, std::string_view method, const Value& argument) {
    TypeRegistry& reg = TypeRegistry::instance();
    // Handles rather than pointers: a called method may destroy a component still waiting its
    // turn, whose handle then reads null and is skipped.
    std::vector<Handle<Component>> receivers;
    for (auto& c : target.components())
        if (reg.hasMethod(*c, method)) receivers.emplace_back(c.get());
    int n = 0;
    for (auto& h : receivers)
        if (Component* c = h.get())
            if (reg.invoke(*c, method, argument)) ++n;
    return n;
}

int sendDataMessage(GameObject& target, std::string_view method) {
    TypeRegistry& reg = TypeRegistry::instance();
    std::vector<Handle<Component>> receivers;
    bool refused = false;
    for (auto& c : target.components()) {
        const TypeInfo* t = reg.typeOf(*c);
        const MethodRef m = t ? t->findMethod(method) : MethodRef{};
        if (!m) continue;
        // The call below passes no argument, so a method that expects one is refused even when it
        // is registered for data. Refusals do not stop the other components from being called, and
        // they share one warning.
        if (m.method->fromData && m.method->arg == ArgKind::None) receivers.emplace_back(c.get());
        else refused = true;
    }
    if (refused)
        Log::warning("SendMessage", "'" + std::string(method) + "' on " + target.name() + " is not callable from data");
    int n = 0;
    for (auto& h : receivers)
        if (Component* c = h.get())
            if (reg.invoke(*c, method)) ++n;
    return n;
}

} // namespace engine
