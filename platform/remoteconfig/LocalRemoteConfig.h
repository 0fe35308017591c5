#pragma once
// Remote configuration of a desktop run, from the profile's "remoteConfig"
// section:
//   "values": {key: value} fetched as they are (non-texts as their JSON text),
//   "file": a JSON document of the same shape, relative to the content folder,
//   "url": an http or https address serving such a document (the engine's
//          HTTP client; read in place of "file"),
//   "timeoutMs": the request's time limit (default 10000),
//   "fetchSucceeds": bool (default true).
// A document fetched from the address is kept in the data folder
// (remote-config-cache.json, replaced atomically) and serves when a later
// fetch fails or brings a bad document. A fetch with no usable document
// fails (logged) and the active values stay, so reads fall back to the
// defaults until something good arrives. A document nested deeper than
// JsonText::kDataDepth is refused before anything walks it. Non-object documents, and
// entries of them that are not texts, numbers or flags, are refused.

#include "platform/core/DeviceProfile.h"
#include "platform/remoteconfig/ConfigValues.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class HttpClient;
}

namespace platform {

class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* kCacheFile = "remote-config-cache.json";
    // Fetches a text from an address: ok, the body, or why not. Answers on
    // the main thread. By default the engine's HTTP client.
    using Answer = std::function<void(bool ok, std::string body, std::string error)>;
    using Transport = std::function<void(const std::string& url, long timeoutMs, Answer answer)>;

    LocalRemoteConfig(const Json& section, const std::filesystem::path& contentDir,
                      const std::filesystem::path& dataDir = {});
    ~LocalRemoteConfig() override;

    void setDefaults(const std::map<std::string, std::string>& defaults) override { values_.defaults = defaults; }
    void fetch(std::function<void(bool)> done) override;
    void activate(std::function<void(bool)> done) override;

    bool has(const std::string& key) const override { return values_.has(key); }
    std::string getString(const std::string& key) const override { return values_.getString(key); }
    bool getBool(const std::string& key) const override { return values_.getBool(key); }
    double getNumber(const std::string& key) const override { return values_.getNumber(key); }
    std::vector<std::string> keys() const override { return values_.keys(); }

    void setTransport(Transport transport) { transport_ = std::move(transport); }
    // The values of a document, or none (one line logged, naming `from`) when
    // it is not a JSON object or nests deeper than JsonText::kDataDepth.
    static std::optional<std::map<std::string, std::string>> parseDocument(const std::string& text, const std::string& from);

private:
    std::optional<std::map<std::string, std::string>> readFile() const;
    std::optional<std::map<std::string, std::string>> readCache() const;
    void writeCache(const std::string& text) const;
    void fetchUrl(std::function<void(bool)> done);
    void httpGet(const std::string& url, long timeoutMs, Answer answer);
    void finish(std::optional<std::map<std::string, std::string>> document, std::function<void(bool)> done, bool now);

    Json inlineValues_;
    std::filesystem::path file_;
    std::filesystem::path cache_;
    std::string url_;
    long timeoutMs_ = 10'000;
    bool fetchSucceeds_ = true;
    ConfigValues values_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::unique_ptr<engine::HttpClient> http_;
    Transport transport_;
};

} // namespace platform
