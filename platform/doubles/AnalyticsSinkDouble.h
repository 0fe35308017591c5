#pragma once
// An analytics sink for tests: keeps every event and user property it got,
// in order, with look-ups by name.

#include "platform/analytics/AnalyticsSink.h"

#include <map>

namespace platform {

struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool has(const std::string& key) const;
    // The parameter as text (numbers and flags printed), or "".
    std::string text(const std::string& key) const;
    // The parameter as a number (texts parsed), or 0.
    double number(const std::string& key) const;
};

class AnalyticsSinkDouble : public AnalyticsSink {
public:
    std::vector<RecordedEvent> events;
    std::map<std::string, std::string> userProperties;
    int userPropertyCalls = 0;

    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

    size_t count(const std::string& name) const;
    std::vector<RecordedEvent> named(const std::string& name) const;
    // The last event of that name, or null.
    const RecordedEvent* last(const std::string& name) const;
};

} // namespace platform
