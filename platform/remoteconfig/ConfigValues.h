#pragma once
// The key-to-text table behind a remote configuration: defaults under
// activated values, with the typed reads both the local service and its
// test double answer with.

#include <map>
#include <string>
#include <vector>

namespace platform {

class ConfigValues {
public:
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;

    bool has(const std::string& key) const { return active.count(key) || defaults.count(key); }
    std::string getString(const std::string& key) const;
    bool getBool(const std::string& key) const;
    double getNumber(const std::string& key) const;
    std::vector<std::string> keys() const;
};

} // namespace platform
