/*
 * Carries out one callMethod command: finds the registered method, obtains an instance if it needs
 * one, converts the text arguments, runs the body and sends the outcome. A check that fails sends
 * its error and returns, so later steps can rely on the earlier ones.
 */
#include "game/testing/methods/MethodCommand.h"

#include "engine/log/Log.h"

#include <exception>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";
} // namespace

void MethodCommand::callMethod(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection,
                               const MethodRegistry& registry) {
    const std::string& type = command.targetType;
    const std::string& name = command.methodName;
    if (type.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "callMethod requires 'targetType'");
        return;
    }
    if (name.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "callMethod requires 'methodName'");
        return;
    }
    // The type is tested on its own so that a wrong type name and a wrong method name get
    // different errors; find returns an empty list for both.
    if (!registry.hasType(type)) {
        executor.SendError(command, connection, "TYPE_NOT_FOUND", "Type not found: " + type);
        return;
    }
    std::vector<const MethodRegistry::Method*> found = registry.find(type, name);
    if (found.empty()) {
        executor.SendError(command, connection, "METHOD_NOT_FOUND", "Method '" + name + "' not found on type '" + type + "'");
        return;
    }
    if (found.size() > 1) {
        executor.SendError(command, connection, "INTERNAL_ERROR", "Internal error: ambiguous match for method '" + name + "'");
        return;
    }
    const MethodRegistry::Method& method = *found.front();
    engine::Component* instance = nullptr;
    if (!method.isStatic) {
        // Methods added through addPlainInstance have no finder, and calling an empty
        // std::function would throw std::bad_function_call outside the try blocks below.
        if (!method.findInstance) {
            executor.SendError(command, connection, "NOT_MONOBEHAVIOUR",
                               "Type '" + type + "' is not a scene component; cannot find an instance for '" + name + "'");
            return;
        }
        instance = method.findInstance();
        if (!instance) {
            executor.SendError(command, connection, "INSTANCE_NOT_FOUND", "No active instance of '" + type + "' found");
            return;
        }
    }
    // All arguments are converted before the body starts, so a bad text cannot leave an operation
    // half done.
    std::vector<MethodRegistry::Arg> args;
    try {
        args = MethodRegistry::convertArgs(method, command.methodArgs);
    } catch (const std::exception& e) {
        executor.SendError(command, connection, "INVOCATION_ERROR", "Invocation failed: " + std::string(e.what()));
        return;
    }
    MethodResult result;
    // Only exceptions derived from std::exception become an error reply; any other type leaves
    // this function.
    try {
        result = method.body(instance, args);
    } catch (const std::exception& e) {
        executor.SendError(command, connection, "INVOCATION_ERROR", "Method threw: " + std::string(e.what()));
        return;
    }
    // A failure reported through the result keeps the operation's own code, such as INVALID_PARAM
    // for save slot -1.
    if (!result.ok()) {
        executor.SendError(command, connection, result.errorCode, result.errorMessage);
        return;
    }
    // Missing data is logged as "void" but sent as an empty text, so only the log tells it from an
    // empty value.
    engine::Log::info(kTag, "callMethod: " + type + "." + name + "() => " + result.data.value_or("void"));
    executor.SendSuccess(command, connection, result.data.value_or(std::string()));
}

} // namespace game::testing
