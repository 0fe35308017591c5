#pragma once
// Collects the in-app defaults of the remote keys. A key given twice is a
// configuration error of that one entry: it is logged, the first value
// stays and every other key still gets its default.

#include <map>
#include <string>
#include <vector>

namespace platform {

class DefaultsBuilder {
public:
    // False (and logged) when the key is empty or already has a default.
    bool add(const std::string& key, std::string value);
    const std::map<std::string, std::string>& values() const { return values_; }
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> duplicates_;
};

} // namespace platform
