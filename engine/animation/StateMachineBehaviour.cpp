/*
 * Keeps a table of factories by type name and makes behaviours from it, passing each factory a
 * context that logs field problems under the source and type.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/log/Log.h"

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::string, StateMachineBehaviour::Factory>& factories() {
    // Built on first call, so types can be registered during static initialization in any order.
    // Registering a name again replaces its factory.
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> f;
    return f;
}

} // namespace

void StateMachineBehaviour::addFactory(const std::string& name, Factory factory) {
    factories()[name] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(const std::string& type, const Json& fields,
                                                                     const std::string& source) {
    auto it = factories().find(type);
    if (it == factories().end()) {
        Log::error("Animation", source + ": unknown state behaviour " + type);
        return nullptr;
    }
    LoggingFieldContext ctx("Animation");
    ctx.path = source + ": " + type;
    return it->second(fields, ctx);
}

} // namespace engine
