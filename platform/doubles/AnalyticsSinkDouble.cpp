/*
 * Records events and user properties as they come and reads them back for assertions. Every
 * parameter look-up goes through one linear search, and text and number then convert whatever kind
 * of value it finds.
 */
#include "platform/doubles/AnalyticsSinkDouble.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

const AnalyticsValue* find(const AnalyticsParameters& parameters, const std::string& key) {
    // With a duplicate key the first entry wins.
    for (const auto& [k, v] : parameters)
        if (k == key) return &v;
    return nullptr;
}

} // namespace

bool RecordedEvent::has(const std::string& key) const { return find(parameters, key) != nullptr; }

std::string RecordedEvent::text(const std::string& key) const {
    const AnalyticsValue* v = find(parameters, key);
    if (!v) return {};
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    if (const auto* b = std::get_if<bool>(v)) return *b ? "true" : "false";
    std::ostringstream out;
    // Only numbers get here. Doubles print with the stream's default six digits, so 1234567.0
    // becomes "1.23457e+06".
    std::visit([&](const auto& x) { out << x; }, *v);
    return out.str();
}

double RecordedEvent::number(const std::string& key) const {
    const AnalyticsValue* v = find(parameters, key);
    if (!v) return 0;
    // A leading number is enough: "12abc" gives 12, while "abc" gives 0, the same as a missing
    // key.
    if (const auto* s = std::get_if<std::string>(v)) return std::strtod(s->c_str(), nullptr);
    if (const auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(v)) return *d;
    return std::get<bool>(*v) ? 1 : 0;
}

void AnalyticsSinkDouble::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    events.push_back({name, parameters});
}

void AnalyticsSinkDouble::setUserProperty(const std::string& name, const std::string& value) {
    ++userPropertyCalls;
    // Setting a name again overwrites its value, but the call counter still rises.
    userProperties[name] = value;
}

size_t AnalyticsSinkDouble::count(const std::string& name) const {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

std::vector<RecordedEvent> AnalyticsSinkDouble::named(const std::string& name) const {
    std::vector<RecordedEvent> out;
    for (const auto& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

// The pointer goes into events, so a later logEvent can invalidate it; named returns copies
// instead.
const RecordedEvent* AnalyticsSinkDouble::last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

} // namespace platform
