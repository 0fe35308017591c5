/*
 * Reads a profile in stages: load() reads and parses the file, fromJson() checks that it is an
 * object, and section() hands out its parts. A failure in load() or fromJson() is logged and gives
 * a default profile with an empty document, so section() works the same either way.
 */
#include "platform/core/DeviceProfile.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "engine/files/FileIO.h"

namespace platform {

namespace {
constexpr const char* kTag = "DeviceProfile";
}

void reportBadProfileField(const char* key) {
    engine::Log::error(kTag, std::string("field \"") + key + "\" has the wrong type; its default is used");
}

DeviceProfile DeviceProfile::fromJson(Json document, const std::string& origin) {
    DeviceProfile profile;
    if (!document.is_object()) {
        engine::Log::error(kTag, origin + ": not a JSON object; every service uses its defaults");
        return profile;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        // Only reported here: the entry stays in the document and section() passes over it. With
        // {"ads": 5} the profile still loads, and section("ads") is empty.
        if (!it->is_object()) engine::Log::error(kTag, origin + ": section \"" + it.key() + "\" is not an object; ignored");
    }
    profile.document_ = std::move(document);
    profile.origin_ = origin;
    profile.loaded_ = true;
    return profile;
}

DeviceProfile DeviceProfile::load(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = engine::readFile(file, &error);
    if (!text) {
        engine::Log::error(kTag, error + "; every service uses its defaults");
        return {};
    }
    engine::JsonText::Result<Json> read = engine::JsonText::read(*text, file.string());
    if (!read.json) {
        engine::Log::error(kTag, read.error + "; every service uses its defaults");
        return {};
    }
    DeviceProfile profile = fromJson(std::move(*read.json), file.string());
    // fromJson() has already logged a document that is not an object.
    if (profile.loaded()) engine::Log::info(kTag, "device profile " + file.string());
    return profile;
}

const Json& DeviceProfile::section(const std::string& name) const {
    // Static because a reference is returned. A found section instead lives inside this profile
    // and must not outlast it.
    static const Json empty = Json::object();
    auto it = document_.find(name);
    return it != document_.end() && it->is_object() ? *it : empty;
}

} // namespace platform
