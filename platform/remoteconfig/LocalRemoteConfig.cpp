#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "engine/core/JsonText.h"

#include "engine/Engine.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/core/MainThread.h"

namespace platform {

namespace {

constexpr const char* kTag = "LocalRemoteConfig";

bool addValues(const Json& object, std::map<std::string, std::string>& out, const std::string& from) {
    bool all = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->is_string()) out[it.key()] = it->get<std::string>();
        else if (it->is_boolean() || it->is_number()) out[it.key()] = it->dump();
        else if (it->is_object() || it->is_array()) out[it.key()] = it->dump(); // a document given inline
        else {
            engine::Log::warning(kTag, from + ": \"" + it.key() + "\" has no value; its default stays");
            all = false;
        }
    }
    return all;
}

void answer(std::function<void(bool)> done, bool ok) {
    postToMainThread([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(const Json& section, const std::filesystem::path& contentDir,
                                     const std::filesystem::path& dataDir)
    : fetchSucceeds_(profileValue(section, "fetchSucceeds", true)) {
    if (auto it = section.find("values"); it != section.end() && it->is_object()) inlineValues_ = *it;
    std::string file = profileValue<std::string>(section, "file", "");
    if (!file.empty()) file_ = contentDir / file;
    url_ = profileValue<std::string>(section, "url", "");
    timeoutMs_ = profileValue<long>(section, "timeoutMs", 10'000);
    if (!dataDir.empty()) cache_ = dataDir / kCacheFile;
    if (!url_.empty() && url_.rfind("http://", 0) != 0 && url_.rfind("https://", 0) != 0) {
        engine::Log::error(kTag, "remote configuration address is not http or https; it is not used: " + url_);
        url_.clear();
    }
}

LocalRemoteConfig::~LocalRemoteConfig() = default;

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::parseDocument(const std::string& text,
                                                                                   const std::string& from) {
    // Nothing walks the tree before the depth check: the values below dump
    // their inline documents level by level.
    engine::JsonText::Result<Json> read = engine::JsonText::readObject(text, from);
    if (!read.json) {
        engine::Log::error(kTag, read.error);
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    addValues(*read.json, values, from);
    return values;
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::readFile() const {
    if (file_.empty()) return std::map<std::string, std::string>{};
    std::string error;
    std::optional<std::string> text = engine::readFile(file_, &error);
    std::optional<std::map<std::string, std::string>> document = text ? parseDocument(*text, file_.string()) : std::nullopt;
    if (!document) engine::Log::error(kTag, (text ? file_.string() : error) + "; the fetch fails");
    return document;
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::readCache() const {
    if (cache_.empty() || !std::filesystem::exists(cache_)) return std::nullopt;
    std::optional<std::string> text = engine::readFile(cache_, nullptr);
    return text ? parseDocument(*text, cache_.string()) : std::nullopt;
}

void LocalRemoteConfig::writeCache(const std::string& text) const {
    if (cache_.empty()) return;
    engine::AtomicFileWriter out;
    if (!out.open(cache_) || !out.write(text) || !out.commit())
        engine::Log::warning(kTag, "remote configuration not cached: " + out.error());
}

void LocalRemoteConfig::finish(std::optional<std::map<std::string, std::string>> document, std::function<void(bool)> done,
                               bool now) {
    const bool ok = document.has_value();
    if (ok) {
        std::map<std::string, std::string> values;
        if (inlineValues_.is_object()) addValues(inlineValues_, values, "profile values");
        for (auto& [k, v] : *document) values[k] = std::move(v);
        fetched_ = std::move(values);
    } else {
        engine::Log::warning(kTag, "fetch failed; the active values stay");
    }
    if (now) {
        if (done) done(ok);
    } else {
        answer(std::move(done), ok);
    }
}

void LocalRemoteConfig::httpGet(const std::string& url, long timeoutMs, Answer answer) {
    engine::Engine* running = engine::Engine::current();
    if (!running) {
        postToMainThread([answer = std::move(answer)] { answer(false, {}, "no engine to fetch with"); });
        return;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>(running->loop());
    engine::HttpRequest request;
    request.url = url;
    request.content = engine::HttpContent::Text;
    request.totalTimeoutMs = timeoutMs;
    http_->send(std::move(request), [answer = std::move(answer)](const engine::HttpResult& result) {
        answer(result.succeeded(), result.text(), result.error);
    });
}

void LocalRemoteConfig::fetchUrl(std::function<void(bool)> done) {
    auto handle = [this, done = std::move(done)](bool ok, std::string body, std::string error) mutable {
        std::optional<std::map<std::string, std::string>> document;
        if (ok) document = parseDocument(body, url_);
        else engine::Log::warning(kTag, url_ + ": " + error);
        if (document) {
            writeCache(body);
        } else {
            engine::Log::warning(kTag, "no good document from " + url_ + "; the cached one serves");
            document = readCache();
        }
        finish(std::move(document), std::move(done), true);
    };
    if (transport_) transport_(url_, timeoutMs_, std::move(handle));
    else httpGet(url_, timeoutMs_, std::move(handle));
}

void LocalRemoteConfig::fetch(std::function<void(bool)> done) {
    if (!fetchSucceeds_) {
        finish(std::nullopt, std::move(done), false);
        return;
    }
    if (!url_.empty()) {
        fetchUrl(std::move(done));
        return;
    }
    finish(readFile(), std::move(done), false);
}

void LocalRemoteConfig::activate(std::function<void(bool)> done) {
    bool changed = fetched_ && *fetched_ != values_.active;
    if (fetched_) values_.active = std::move(*fetched_);
    fetched_.reset();
    answer(std::move(done), changed);
}

} // namespace platform
