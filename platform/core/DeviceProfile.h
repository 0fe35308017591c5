#pragma once
// The device a desktop run pretends to be: one JSON object with a section per
// service ("store", "ads", "analytics", "gameServices", "packs", "consent",
// "notifications", "remoteConfig", "device", "links", "review", "dialog").
// Each local service reads its own section; a missing section or field
// means that service's default.
// A missing or bad profile is logged and every service takes its defaults.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace platform {

using Json = nlohmann::ordered_json;

class DeviceProfile {
public:
    DeviceProfile() = default;
    // A profile from a parsed document; a non-object is logged and empty.
    static DeviceProfile fromJson(Json document, const std::string& origin = "device profile");
    static DeviceProfile load(const std::filesystem::path& file);

    // The named section, or an empty object.
    const Json& section(const std::string& name) const;
    const std::string& origin() const { return origin_; }
    // True when the profile was read as given (not the defaults after an error).
    bool loaded() const { return loaded_; }

private:
    Json document_ = Json::object();
    std::string origin_ = "defaults";
    bool loaded_ = false;
};

// Logs that a profile field has the wrong type (profileValue calls it).
void reportBadProfileField(const char* key);

// A field of a section, or the default when the field is missing or of
// another type (logged).
template <class T>
T profileValue(const Json& section, const char* key, T fallback) {
    auto it = section.find(key);
    if (it == section.end() || it->is_null()) return fallback;
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        reportBadProfileField(key);
        return fallback;
    }
}

} // namespace platform
