#pragma once
// The install-attribution service: set up with the app's key and id, its
// data collection switched by the player's consent, started, then told of
// events and ad revenue. Once started it answers once with the install's
// conversion data (text members such as "af_status", "campaign") or with
// a failure, on the main thread, never inside the call.

#include <functional>
#include <map>
#include <string>

namespace platform {

using ConversionData = std::map<std::string, std::string>;

struct AttributionSettings {
    std::string devKey;
    std::string appId;
    bool debug = false;
};

struct AdRevenueRecord {
    double value = 0;
    std::string currency = "USD";
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::map<std::string, std::string> extra;
};

struct ConversionListener {
    std::function<void(const ConversionData&)> success;
    std::function<void(const std::string& error)> failure;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    // No listener (empty functions): conversion data is not delivered.
    virtual void initialize(const AttributionSettings& settings, ConversionListener listener) = 0;
    // Off: the service collects and sends nothing.
    virtual void setDataCollection(bool allowed) = 0;
    virtual void start() = 0;
    virtual bool started() const = 0;
    virtual void setUninstallToken(const std::string& token) = 0;
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void logAdRevenue(const AdRevenueRecord& record) = 0;
};

} // namespace platform
