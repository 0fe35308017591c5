#pragma once
// The closed list of operations a test driver may call by type and method
// name. Only what the game registers here is callable: nothing is looked up
// by reflection. A static operation runs without an instance; an instance
// operation runs on the first active component its finder returns. Arguments
// arrive as texts and are converted to each parameter's kind (a missing text
// takes the parameter's default, else the kind's zero value). A registry is
// filled once and then only read; calls run on the main thread.

#include "game/testing/methods/MethodResult.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Component;
} // namespace engine

namespace game::testing {

class MethodRegistry {
public:
    enum class Kind { Text, Int, Float, Bool };
    using Arg = std::variant<std::string, int, float, bool>;
    struct Param {
        std::string name;
        Kind kind = Kind::Text;
        std::optional<std::string> defaultText; // none: the kind's zero value
    };
    // The instance is null for static operations.
    using Body = std::function<MethodResult(engine::Component* instance, const std::vector<Arg>& args)>;
    // The first active instance, or null.
    using InstanceFinder = std::function<engine::Component*()>;
    struct Method {
        std::string typeName;
        std::string methodName;
        std::vector<Param> params;
        Body body;
        bool isStatic = true;
        InstanceFinder findInstance; // instance methods of a component type only
    };

    void addStatic(std::string typeName, std::string methodName, std::vector<Param> params, Body body);
    void addInstance(std::string typeName, std::string methodName, std::vector<Param> params,
                            InstanceFinder findInstance, Body body);
    // Instance methods of a type that is no scene component (no finder).
    void addPlainInstance(std::string typeName, std::string methodName, std::vector<Param> params, Body body);

    bool hasType(const std::string& typeName) const;
    // Every method of that name on that type (more than one is ambiguous).
    std::vector<const Method*> find(const std::string& typeName, const std::string& methodName) const;
    // Converts texts by position; throws std::invalid_argument naming the
    // parameter when a text does not convert.
    static std::vector<Arg> convertArgs(const Method& method, const std::vector<std::string>& texts);

private:
    std::vector<Method> methods_;
};

} // namespace game::testing
