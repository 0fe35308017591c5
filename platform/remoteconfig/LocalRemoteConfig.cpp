#include "platform/remoteconfig/LocalRemoteConfig.h"

#include "engine/log/Log.h"
#include "engine/files/FileIO.h"
#include "platform/core/MainThread.h"

namespace platform {

namespace {

constexpr const char* kTag = "LocalRemoteConfig";

void addValues(const Json& object, std::map<std::string, std::string>& out) {
    for (auto it = object.begin(); it != object.end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
}

void answer(std::function<void(bool)> done, bool ok) {
    postToMainThread([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(const Json& section, const std::filesystem::path& contentDir)
    : fetchSucceeds_(profileValue(section, "fetchSucceeds", true)) {
    if (auto it = section.find("values"); it != section.end() && it->is_object()) inlineValues_ = *it;
    std::string file = profileValue<std::string>(section, "file", "");
    if (!file.empty()) file_ = contentDir / file;
    std::string url = profileValue<std::string>(section, "url", "");
    if (!url.empty()) engine::Log::warning(kTag, "remote configuration over HTTP is not fetched yet; local values serve");
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::readValues() const {
    std::map<std::string, std::string> values;
    if (inlineValues_.is_object()) addValues(inlineValues_, values);
    if (file_.empty()) return values;
    std::string error;
    std::optional<std::string> text = engine::readFile(file_, &error);
    Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
        engine::Log::error(kTag, (text ? file_.string() + ": not a JSON object" : error) + "; the fetch fails");
        return std::nullopt;
    }
    addValues(json, values);
    return values;
}

void LocalRemoteConfig::fetch(std::function<void(bool)> done) {
    std::optional<std::map<std::string, std::string>> values = fetchSucceeds_ ? readValues() : std::nullopt;
    bool ok = values.has_value();
    if (ok) fetched_ = std::move(values);
    else engine::Log::warning(kTag, "fetch failed; the active values stay");
    answer(std::move(done), ok);
}

void LocalRemoteConfig::activate(std::function<void(bool)> done) {
    bool changed = fetched_ && *fetched_ != values_.active;
    if (fetched_) values_.active = std::move(*fetched_);
    fetched_.reset();
    answer(std::move(done), changed);
}

} // namespace platform
