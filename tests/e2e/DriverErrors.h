#pragma once
// The error code a driver call throws, or "<no error>" when it succeeds.

#include "driver/CorvaneTestClient.h"

#include <functional>
#include <string>

namespace e2e {

inline std::string errorCodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const driver::CorvaneTestError& e) {
        return e.errorCode();
    }
    return "<no error>";
}

} // namespace e2e
