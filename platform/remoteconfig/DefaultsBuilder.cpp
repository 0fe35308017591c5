#include "platform/remoteconfig/DefaultsBuilder.h"

#include "engine/log/Log.h"

namespace platform {

bool DefaultsBuilder::add(const std::string& key, std::string value) {
    if (key.empty()) {
        engine::Log::error("RemoteConfig", "a remote key without a name is left out of the defaults");
        return false;
    }
    if (!values_.emplace(key, std::move(value)).second) {
        engine::Log::error("RemoteConfig", "remote key \"" + key + "\" is given twice; its first default stays");
        duplicates_.push_back(key);
        return false;
    }
    return true;
}

} // namespace platform
