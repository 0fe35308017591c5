#pragma once
// A scriptable live-ops service: the texts it answers are set by the test
// (each as the service would send it, bad JSON included), and every reported
// button action is kept.

#include "platform/liveops/LiveOps.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class LiveOpsDouble : public LiveOps {
public:
    std::string messagesText;
    std::map<std::string, std::string> featureSettingsTexts;
    std::vector<LiveOpsButtonReport> reports;

    std::string messages() override { return messagesText; }
    std::string featureSettings(const std::string& key) override {
        auto it = featureSettingsTexts.find(key);
        return it == featureSettingsTexts.end() ? std::string() : it->second;
    }
    void reportButtonAction(const LiveOpsButtonReport& report) override { reports.push_back(report); }
};

} // namespace platform
