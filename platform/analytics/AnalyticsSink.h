#pragma once
// Where analytics go: named events with typed parameters, and user
// properties. Fire and forget: nothing comes back.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, long long, double, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace platform
