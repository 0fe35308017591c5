#pragma once
// What a callable test operation answers: data (none when it returns
// nothing), or an error code and message the driver receives as a failure.

#include <optional>
#include <string>

namespace game::testing {

struct MethodResult {
    std::optional<std::string> data;
    std::string errorCode; // empty: success
    std::string errorMessage;

    static MethodResult none() { return {}; }
    static MethodResult value(std::string text) { return {std::move(text), {}, {}}; }
    static MethodResult flag(bool b) { return value(b ? "true" : "false"); }
    static MethodResult failure(std::string code, std::string message) { return {std::nullopt, std::move(code), std::move(message)}; }
    bool ok() const { return errorCode.empty(); }
};

} // namespace game::testing
