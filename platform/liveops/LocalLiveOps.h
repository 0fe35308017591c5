#pragma once
// The live-ops service on a desktop: messages and feature settings from the
// device profile's "liveOps" section ("messages": an array, "featureSettings":
// an object of key to array), or from the JSON file it names ("file", an
// object of the same shape, relative to the data folder, read at each call so
// that a document edited while the game runs serves at once). The file wins
// over the section when it can be read. Button actions are log lines and
// kept in memory.

#include "platform/core/DeviceProfile.h"
#include "platform/liveops/LiveOps.h"

#include <filesystem>
#include <vector>

namespace platform {

class LocalLiveOps : public LiveOps {
public:
    LocalLiveOps(const Json& section, std::filesystem::path dataDir);

    std::string messages() override;
    std::string featureSettings(const std::string& key) override;
    void reportButtonAction(const LiveOpsButtonReport& report) override;

    const std::vector<LiveOpsButtonReport>& reports() const { return reports_; }

private:
    // The file's document when it names one that reads as an object, else the section.
    Json document() const;

    Json section_;
    std::filesystem::path file_;
    std::vector<LiveOpsButtonReport> reports_;
};

} // namespace platform
