#include "platform/remoteconfig/ConfigValues.h"

#include <charconv>

namespace platform {

std::string ConfigValues::getString(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return {};
}

bool ConfigValues::getBool(const std::string& key) const {
    std::string text = getString(key);
    return text == "true" || text == "1" || text == "True";
}

double ConfigValues::getNumber(const std::string& key) const {
    std::string text = getString(key);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

std::vector<std::string> ConfigValues::keys() const {
    std::map<std::string, bool> all;
    for (const auto& [k, v] : defaults) all[k] = true;
    for (const auto& [k, v] : active) all[k] = true;
    std::vector<std::string> out;
    for (const auto& [k, v] : all) out.push_back(k);
    return out;
}

} // namespace platform
