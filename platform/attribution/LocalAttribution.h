#pragma once
// Attribution of a desktop run: what would go to the service is recorded,
// each as one JSON line appended to <data folder>/<file> (profile
// "attribution": {"file", default "attribution.jsonl"}). Started, it answers
// with the profile's "conversion" object (text members; default an organic
// install) or, with "conversionError" set, with that failure. With data
// collection off nothing is recorded. The key and id are never written.

#include "platform/attribution/Attribution.h"
#include "platform/core/DeviceProfile.h"

#include <filesystem>
#include <vector>

namespace platform {

class LocalAttribution : public Attribution {
public:
    LocalAttribution(const Json& section, const std::filesystem::path& dataDir);

    void initialize(const AttributionSettings& settings, ConversionListener listener) override;
    void setDataCollection(bool allowed) override { collecting_ = allowed; }
    void start() override;
    bool started() const override { return started_; }
    void setUninstallToken(const std::string& token) override;
    void logEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void logAdRevenue(const AdRevenueRecord& record) override;

    // What a later start answers (an empty error: the data).
    void setConversion(ConversionData data, std::string error = {}) {
        conversion_ = std::move(data);
        conversionError_ = std::move(error);
    }
    // The lines recorded in this run, as written.
    const std::vector<std::string>& recorded() const { return recorded_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void record(Json line);

    std::filesystem::path file_;
    ConversionData conversion_;
    std::string conversionError_;
    ConversionListener listener_;
    bool initialized_ = false;
    bool collecting_ = false;
    bool started_ = false;
    bool warned_ = false;
    std::vector<std::string> recorded_;
};

} // namespace platform
