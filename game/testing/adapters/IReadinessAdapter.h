#pragma once
// Tells when the game accepts the next action, why not, and whether a named
// game condition holds.

#include <optional>
#include <string>
#include <vector>

namespace game::testing {

class IReadinessAdapter {
public:
    virtual ~IReadinessAdapter() = default;
    virtual bool isReady() = 0;
    // A readable reason while not ready; none when there is nothing to say.
    virtual std::optional<std::string> getBlockingReason() = 0;
    virtual bool checkCondition(const std::string& conditionName) = 0;
    virtual std::vector<std::string> getSupportedConditions() = 0;
};

} // namespace game::testing
