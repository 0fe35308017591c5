#pragma once
// The leaderboard's pictures: kept in memory for the run and as PNG files in
// "AvatarImages" in the data folder across launches, fetched from the rows'
// links when neither has them. Links are fetched only over https from the
// hosts the remote configuration allows, with no redirects, at most
// kMaxImageBytes and kMaxPixels. File names are made by the game from a
// hash of the player id ("avatar_" + 16 hex digits + ".png"), never from
// the id's text. The queue starts the local player's section first; at most
// kSectionSize downloads run at once, and every ending (a picture, a failure,
// a refused or skipped entry) starts the next one, so failures never shrink
// the queue. File work runs on the worker pool; the cache, the queue and
// `onReady` are used on the main thread.

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
}

namespace game {

struct AvatarDownloadData {
    std::string arg; // the picture link
    std::string id;  // the player id
    bool isBot = false;
    bool isPlayer = false;
    bool operator==(const AvatarDownloadData&) const = default;
};

class LeaderboardAvatarCache {
public:
    using TexturePtr = std::shared_ptr<const engine::Texture>;
    using Fetcher = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResult&)>)>;
    static constexpr int kSectionSize = 5;
    static constexpr std::size_t kMaxImageBytes = std::size_t{1} * 1024 * 1024;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{512} * 512;
    static constexpr const char* kFolder = "AvatarImages";

    std::filesystem::path dataDir;         // empty: the engine's data folder
    Fetcher fetcher;                       // empty: HTTP on the engine's workers
    std::vector<std::string> allowedHosts; // from the remote configuration; empty fetches nothing
    std::string placeholderAvatarUrl;      // a real player's link that is never fetched
    // The picture-ready broadcast: (player id, picture).
    std::function<void(const std::string&, const TexturePtr&)> onReady;

    LeaderboardAvatarCache();
    ~LeaderboardAvatarCache();
    LeaderboardAvatarCache(const LeaderboardAvatarCache&) = delete;
    LeaderboardAvatarCache& operator=(const LeaderboardAvatarCache&) = delete;

    // The hosts of a remote text: a JSON array of host names; anything else
    // is logged and allows none.
    static std::vector<std::string> ParseAllowedHosts(const std::string& text);
    // The file of `id` in the cache folder.
    std::filesystem::path AvatarPath(const std::string& id) const;

    bool IsIconReady(const std::string& id) const { return iconsDictionary.count(id) > 0; }
    TexturePtr GetTextureFromID(const std::string& id) const;
    bool IconHasBeenDownloaded(const std::string& id) const;

    // One row asks for its picture; the table's last row passes isLastOne.
    void TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer, bool isLastOne);
    // Loads the file of `id` into the cache (on the workers, then here).
    void AddToAvatarDictionary(const std::string& id);
    // Keeps the first picture of `id` and broadcasts the kept one.
    void AddToAvatarDictionary(const std::string& id, const TexturePtr& texture);
    void ReorderListThenStartDownload();
    void StartIconsDownload();
    void ContinueIconsDownload();
    void DownloadIcon(const AvatarDownloadData& data);
    void RequestImage(const std::string& url, const std::string& id);
    void SaveAvatarToDiskAsync(const std::string& id, const TexturePtr& texture);

    std::map<std::string, TexturePtr> iconsDictionary;
    std::vector<AvatarDownloadData> downloadBuffer;
    // Downloads started and not ended.
    int running() const { return running_; }
    // File reads and writes still on the workers.
    int fileWorkRunning() const { return *fileWork_; }

private:
    std::filesystem::path folder() const;
    void fetch(engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done);
    // A download ended in any way: the next entry starts.
    void downloadEnded();

    int running_ = 0;
    std::unique_ptr<engine::HttpClient> http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<int>> fileWork_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace game
