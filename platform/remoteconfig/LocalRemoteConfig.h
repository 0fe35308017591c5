#pragma once
// Remote configuration of a desktop run, from the profile's "remoteConfig"
// section:
//   "values": {key: value} fetched as they are (non-texts as their JSON text),
//   "file": a JSON document of the same shape, relative to the content folder,
//   "fetchSucceeds": bool (default true).
// A fetch reads the file again; a missing or bad file fails the fetch
// (logged) and the active values stay. An "url" is not fetched yet: it is
// logged and the local values serve.

#include "platform/core/DeviceProfile.h"
#include "platform/remoteconfig/ConfigValues.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <filesystem>
#include <optional>

namespace platform {

class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig(const Json& section, const std::filesystem::path& contentDir);

    void setDefaults(const std::map<std::string, std::string>& defaults) override { values_.defaults = defaults; }
    void fetch(std::function<void(bool)> done) override;
    void activate(std::function<void(bool)> done) override;

    bool has(const std::string& key) const override { return values_.has(key); }
    std::string getString(const std::string& key) const override { return values_.getString(key); }
    bool getBool(const std::string& key) const override { return values_.getBool(key); }
    double getNumber(const std::string& key) const override { return values_.getNumber(key); }
    std::vector<std::string> keys() const override { return values_.keys(); }

private:
    std::optional<std::map<std::string, std::string>> readValues() const;

    Json inlineValues_;
    std::filesystem::path file_;
    bool fetchSucceeds_ = true;
    ConfigValues values_;
    std::optional<std::map<std::string, std::string>> fetched_;
};

} // namespace platform
