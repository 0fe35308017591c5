#pragma once
// The error the driver raises to a test: a refused connection, a command the
// server answered with a failure (its code kept), or a time-out.

#include <stdexcept>
#include <string>

namespace driver {

class CorvaneTestError : public std::runtime_error {
public:
    explicit CorvaneTestError(const std::string& message, std::string errorCode = {})
        : std::runtime_error(message), errorCode_(std::move(errorCode)) {}
    // The server's error code; "TIMEOUT" for a time-out, "" for a connection error.
    const std::string& errorCode() const { return errorCode_; }

private:
    std::string errorCode_;
};

} // namespace driver
