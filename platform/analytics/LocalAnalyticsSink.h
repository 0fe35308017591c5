#pragma once
// Analytics of a desktop run: each event and user property is one JSON line
// appended to <data folder>/<file> (profile section {"file"}, default
// "analytics.jsonl" for app analytics, "audience.jsonl" for the ad audience):
//   {"time": <UTC seconds>, "event": name, "parameters": {...}}
//   {"time": <UTC seconds>, "userProperty": name, "value": text}
// Without a data folder, or when a line cannot be written (logged once),
// lines go to the log only.

#include "platform/analytics/AnalyticsSink.h"
#include "platform/core/DeviceProfile.h"

#include <filesystem>

namespace platform {

class LocalAnalyticsSink : public AnalyticsSink {
public:
    LocalAnalyticsSink(const Json& section, const std::filesystem::path& dataDir,
                       const std::string& defaultFile = "analytics.jsonl");

    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void write(Json line);

    std::filesystem::path file_;
    bool warned_ = false;
};

} // namespace platform
