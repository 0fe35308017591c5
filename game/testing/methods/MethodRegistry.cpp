/*
 * Keeps callable methods in registration order and finds them by comparing exact names one after
 * another. The three add functions differ in what they record: a static method, an instance method
 * with a finder, or an instance method without one. convertArgs prepares the typed arguments that
 * a method's body expects.
 */
#include "game/testing/methods/MethodRegistry.h"

#include "engine/util/Format.h"

#include <charconv>
#include <stdexcept>

namespace game::testing {

namespace {
// The type returned must match the kind, because bodies read it with std::get: a plain 0 for Float
// would be stored as an int.
MethodRegistry::Arg zeroOf(MethodRegistry::Kind kind) {
    switch (kind) {
    case MethodRegistry::Kind::Int: return 0;
    case MethodRegistry::Kind::Float: return 0.0f;
    case MethodRegistry::Kind::Bool: return false;
    case MethodRegistry::Kind::Text: break;
    }
    return std::string();
}

MethodRegistry::Arg convert(const MethodRegistry::Param& p, const std::string& text) {
    auto fail = [&] { return std::invalid_argument("'" + text + "' is not a valid value for parameter '" + p.name + "'"); };
    switch (p.kind) {
    case MethodRegistry::Kind::Text: return text;
    case MethodRegistry::Kind::Int: {
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character it cannot use, so the end check rejects "12abc".
        // A leading space or plus sign fails too, and ec catches numbers outside the range of int.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) throw fail();
        return v;
    }
    case MethodRegistry::Kind::Float: {
        std::optional<float> v = engine::parseFloat(text);
        if (!v) throw fail();
        return *v;
    }
    case MethodRegistry::Kind::Bool:
        // Just these two spellings of each value are accepted; "TRUE" or "1" throws.
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
        throw fail();
    }
    return text;
}
} // namespace

void MethodRegistry::addStatic(std::string typeName, std::string methodName, std::vector<Param> params, Body body) {
    methods_.push_back(Method{std::move(typeName), std::move(methodName), std::move(params), std::move(body), true, {}});
}

void MethodRegistry::addInstance(std::string typeName, std::string methodName, std::vector<Param> params,
                                 InstanceFinder findInstance, Body body) {
    methods_.push_back(Method{std::move(typeName), std::move(methodName), std::move(params), std::move(body), false,
                               std::move(findInstance)});
}

void MethodRegistry::addPlainInstance(std::string typeName, std::string methodName, std::vector<Param> params, Body body) {
    methods_.push_back(Method{std::move(typeName), std::move(methodName), std::move(params), std::move(body), false, {}});
}

bool MethodRegistry::hasType(const std::string& typeName) const {
    for (const Method& m : methods_)
        if (m.typeName == typeName) return true;
    return false;
}

// The pointers lead into methods_, so adding a method afterwards can invalidate them when the
// vector moves its storage.
std::vector<const MethodRegistry::Method*> MethodRegistry::find(const std::string& typeName, const std::string& methodName) const {
    std::vector<const Method*> found;
    for (const Method& m : methods_)
        if (m.typeName == typeName && m.methodName == methodName) found.push_back(&m);
    return found;
}

std::vector<MethodRegistry::Arg> MethodRegistry::convertArgs(const Method& method, const std::vector<std::string>& texts) {
    std::vector<Arg> args;
    // The loop follows the parameters, not the texts: with parameters Text and Int, the texts "a",
    // "5", "x" give "a" and 5, while "a" alone gives "a" and 0 if the Int has no default. Defaults
    // are converted here too, so an invalid one throws on the call, not at registration.
    for (std::size_t i = 0; i < method.params.size(); ++i) {
        const Param& p = method.params[i];
        if (i < texts.size())
            args.push_back(convert(p, texts[i]));
        else if (p.defaultText)
            args.push_back(convert(p, *p.defaultText));
        else
            args.push_back(zeroOf(p.kind));
    }
    return args;
}

} // namespace game::testing
