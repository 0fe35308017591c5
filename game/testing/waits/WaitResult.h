#pragma once
// How a wait of the wait engine ended: whether its condition held, which
// condition, and how long it waited.

#include <string>

namespace game::testing {

struct WaitResult {
    bool Success = false;
    std::string Condition;
    float ElapsedSeconds = 0;
};

} // namespace game::testing
