#pragma once
// Remote configuration for tests: `remote` holds what a fetch brings, the
// fetch answer is scripted, and fetches, activations and reads by key are
// recorded.

#include "platform/doubles/Scripted.h"
#include "platform/remoteconfig/ConfigValues.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <map>

namespace platform {

class RemoteConfigDouble : public RemoteConfig {
public:
    // Script.
    std::map<std::string, std::string> remote;
    Scripted fetchAnswer;
    // Record.
    int fetchCalls = 0;
    int activateCalls = 0;
    mutable std::map<std::string, int> reads;
    ConfigValues values;

    void setDefaults(const std::map<std::string, std::string>& defaults) override { values.defaults = defaults; }
    void fetch(std::function<void(bool)> done) override;
    void activate(std::function<void(bool)> done) override;
    bool has(const std::string& key) const override { return values.has(key); }
    std::string getString(const std::string& key) const override;
    bool getBool(const std::string& key) const override;
    double getNumber(const std::string& key) const override;
    std::vector<std::string> keys() const override { return values.keys(); }

private:
    bool fetched_ = false;
};

} // namespace platform
