/*
 * Finds leaderboard pictures by player id in three places, in this order: textures in memory, PNG
 * files in the data folder, then the network. Requests that need the network collect in
 * downloadBuffer until the one marked as last arrives; they are then sorted around the player and
 * started, with running_ kept within kSectionSize. An ending download gives its slot to the next
 * entry. File reads and writes run on a worker, while decoding and dictionary changes are handed
 * back through the main thread's queue. Late results check alive_ before they touch the cache.
 */
#include "game/liveops/LeaderboardAvatarCache.h"
#include "engine/core/JsonText.h"

#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/offers/ImageFetch.h"
#include "engine/render/PngIO.h"
#include "platform/docstore/PlayerTextRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsController";

// 64-bit FNV-1a over the bytes of the id. The result names files that later launches look up, so a
// change here would leave the pictures already saved unfound.
std::uint64_t idHash(const std::string& id) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : id) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void onWorker(std::function<void()> work) { ImageFetch::onWorker(std::move(work)); }

// Where a worker hands its result back: the main thread's queue, or at once without a loop.
std::function<void(std::function<void()>)> backToMainThread() {
    // The loop is looked up when this function is called, so call it before the work moves to the
    // worker, as the capture list in AddToAvatarDictionary does.
    engine::FrameLoop* loop = engine::FrameLoop::current();
    if (!loop) return [](std::function<void()> work) { work(); };
    engine::MainThreadQueue* queue = &loop->mainThread();
    return [queue](std::function<void()> work) { queue->post(std::move(work)); };
}

} // namespace

LeaderboardAvatarCache::LeaderboardAvatarCache() = default;

// Results still on their way hold a weak pointer to this flag; they return early once it is false
// or gone.
LeaderboardAvatarCache::~LeaderboardAvatarCache() { *alive_ = false; }

// Reads a JSON array of host names, all or nothing: one empty or non-string entry, as in
// ["a.example", 5], discards the hosts read before it too. An empty list makes RequestImage refuse
// links.
std::vector<std::string> LeaderboardAvatarCache::ParseAllowedHosts(const std::string& text) {
    std::vector<std::string> hosts;
    const nlohmann::json document =
        engine::JsonText::read<nlohmann::json>(text, "avatar hosts").json.value_or(nlohmann::json(nlohmann::json::value_t::discarded));
    bool ok = document.is_array();
    if (ok)
        for (const auto& entry : document) {
            if (!entry.is_string() || entry.get<std::string>().empty()) {
                ok = false;
                break;
            }
            hosts.push_back(entry.get<std::string>());
        }
    if (!ok) {
        // Empty text also ends with no hosts, but without this warning.
        if (!text.empty()) engine::Log::warning(kTag, "LiveOps: the avatar hosts are not a list of host names; no avatar is fetched");
        hosts.clear();
    }
    return hosts;
}

// A dataDir set on the cache wins over the engine's. With neither, the path is kFolder relative to
// the working directory.
std::filesystem::path LeaderboardAvatarCache::folder() const {
    std::filesystem::path data = dataDir;
    if (data.empty())
        if (engine::Engine* e = engine::Engine::current()) data = e->options().dataDir;
    return data / kFolder;
}

// The id is hashed rather than used as text, so characters such as a slash cannot alter the path.
// The name has a fixed length of 27 characters, which fits the buffer with its terminator.
std::filesystem::path LeaderboardAvatarCache::AvatarPath(const std::string& id) const {
    char name[40];
    std::snprintf(name, sizeof name, "avatar_%016llx.png", static_cast<unsigned long long>(idHash(id)));
    return folder() / name;
}

LeaderboardAvatarCache::TexturePtr LeaderboardAvatarCache::GetTextureFromID(const std::string& id) const {
    auto it = iconsDictionary.find(id);
    return it == iconsDictionary.end() ? nullptr : it->second;
}

bool LeaderboardAvatarCache::IconHasBeenDownloaded(const std::string& id) const {
    std::error_code ec;
    // The error_code overload makes a file system error count as not downloaded instead of
    // throwing.
    return std::filesystem::is_regular_file(AvatarPath(id), ec);
}

// Pass isLastOne with the final entry of a list, even when that entry is already cached: it is
// what starts the queue. A picture in memory is reported through onReady before this call returns;
// one on disk is reported later.
void LeaderboardAvatarCache::TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer,
                                             bool isLastOne) {
    if (TexturePtr cached = GetTextureFromID(id)) {
        if (onReady) onReady(id, cached);
    } else if (IconHasBeenDownloaded(id)) {
        AddToAvatarDictionary(id);
    } else {
        AvatarDownloadData request{arg, id, isBot, isPlayer};
        if (std::find(downloadBuffer.begin(), downloadBuffer.end(), request) == downloadBuffer.end())
            downloadBuffer.push_back(std::move(request));
    }
    if (isLastOne) ReorderListThenStartDownload();
}

void LeaderboardAvatarCache::AddToAvatarDictionary(const std::string& id) {
    struct FileRead {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    auto read = std::make_shared<FileRead>();
    read->path = AvatarPath(id);
    // Counted before the worker gets the job, so the counter never reads zero while a read is
    // waiting to start.
    ++*fileWork_;
    onWorker([read, work = fileWork_, post = backToMainThread(), alive = std::weak_ptr<bool>(alive_), this, id] {
        std::ifstream in(read->path, std::ios::binary);
        if (in) read->bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in || (!in.eof() && in.fail())) read->error = "cannot read " + read->path.filename().string();
        // The count covers the disk access only; decoding still follows in the posted step.
        --*work;
        post([read, alive, this, id] {
            // `this` may be used only after this check, since the cache can be destroyed while the
            // file is being read.
            auto keep = alive.lock();
            if (!keep || !*keep) return;
            if (read->bytes.empty()) {
                engine::Log::warning(kTag, "LiveOps: Failed to read avatar file: " +
                                               (read->error.empty() ? std::string("the file is empty") : read->error));
                return;
            }
            std::string error;
            std::optional<engine::Image> image = engine::PngIO::decode(read->bytes, &error, kMaxPixels);
            if (!image) {
                engine::Log::warning(kTag, "LiveOps: Failed to read avatar file: " + error);
                return;
            }
            AddToAvatarDictionary(id, engine::Texture::make(std::move(*image)));
        });
    });
}

// The first texture stored for an id stays. emplace ignores a second one, and onReady then
// receives the kept texture, not the one passed in.
void LeaderboardAvatarCache::AddToAvatarDictionary(const std::string& id, const TexturePtr& texture) {
    auto [it, added] = iconsDictionary.emplace(id, texture);
    (void)added;
    if (onReady) onReady(id, it->second);
}

// Orders the queue so that the player's surroundings load first. With a section of 2 and the queue
// A B C P D E F, P being the player, `from` is P D E F and `before` is reversed to C B A; the
// result is P D, C B, E F, A. Without a player entry, the whole list lands in `before` and is
// loaded from its end.
void LeaderboardAvatarCache::ReorderListThenStartDownload() {
    std::vector<AvatarDownloadData> unique;
    for (AvatarDownloadData& d : downloadBuffer)
        if (std::find(unique.begin(), unique.end(), d) == unique.end()) unique.push_back(std::move(d));
    auto player = std::find_if(unique.begin(), unique.end(), [](const AvatarDownloadData& d) { return d.isPlayer; });
    std::vector<AvatarDownloadData> before(unique.begin(), player), from(player, unique.end());
    std::reverse(before.begin(), before.end());
    downloadBuffer.clear();
    const auto section = static_cast<std::ptrdiff_t>(kSectionSize);
    auto take = [&](std::vector<AvatarDownloadData>& list, std::ptrdiff_t first, std::ptrdiff_t last) {
        // Both bounds are clamped to the list, so a list shorter than a section adds what it has
        // and its second take adds nothing.
        first = std::min<std::ptrdiff_t>(first, static_cast<std::ptrdiff_t>(list.size()));
        last = std::min<std::ptrdiff_t>(last, static_cast<std::ptrdiff_t>(list.size()));
        downloadBuffer.insert(downloadBuffer.end(), list.begin() + first, list.begin() + last);
    };
    const auto all = static_cast<std::ptrdiff_t>(unique.size());
    take(from, 0, section);
    take(before, 0, section);
    take(from, section, all);
    take(before, section, all);
    StartIconsDownload();
}

// Fills the free slots only. With a section of 4, 3 running and 6 queued, one entry starts and 5
// stay queued.
void LeaderboardAvatarCache::StartIconsDownload() {
    const int free = std::max(0, kSectionSize - running_);
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(free), downloadBuffer.size());
    std::vector<AvatarDownloadData> batch(downloadBuffer.begin(), downloadBuffer.begin() + static_cast<std::ptrdiff_t>(count));
    // The batch leaves the queue and is counted in running_ before the first DownloadIcon, because
    // an entry without a usable link ends at once and re-enters ContinueIconsDownload, which
    // changes both.
    downloadBuffer.erase(downloadBuffer.begin(), downloadBuffer.begin() + static_cast<std::ptrdiff_t>(count));
    running_ += static_cast<int>(count);
    for (const AvatarDownloadData& d : batch) DownloadIcon(d);
}

void LeaderboardAvatarCache::ContinueIconsDownload() {
    if (downloadBuffer.empty() || running_ >= kSectionSize) return;
    AvatarDownloadData next = std::move(downloadBuffer.front());
    // Removed before DownloadIcon for the same reason: a nested call must find the next entry at
    // the front, not this one again.
    downloadBuffer.erase(downloadBuffer.begin());
    ++running_;
    DownloadIcon(next);
}

// Call exactly once for each started entry, whether it succeeded, failed or was skipped. A missed
// call would keep its slot taken, and a second would let too many downloads run.
void LeaderboardAvatarCache::downloadEnded() {
    if (running_ > 0) --running_;
    ContinueIconsDownload();
}

void LeaderboardAvatarCache::DownloadIcon(const AvatarDownloadData& data) {
    // Bots go on to the link check whatever their link is. Other entries with an empty or
    // placeholder link need no request and just return their slot.
    if (data.isBot || (!data.arg.empty() && data.arg != placeholderAvatarUrl)) {
        RequestImage(data.arg, data.id);
        return;
    }
    downloadEnded();
}

void LeaderboardAvatarCache::fetch(engine::HttpRequest request,
                                   std::function<void(const engine::HttpResult&)> done) {
    ImageFetch::send(fetcher, http_, std::move(request), std::move(done));
}

void LeaderboardAvatarCache::RequestImage(const std::string& url, const std::string& id) {
    if (!platform::PlayerTextRules::avatarLink(url, allowedHosts)) {
        // The refused link is cut to the length limit, because it may be far longer than a log
        // line should be.
        engine::Log::warning(kTag, "LiveOps: Failed to download avatar from " +
                                       url.substr(0, platform::PlayerTextRules::kMaxLinkBytes) +
                                       ": the link is not https on an allowed host");
        downloadEnded();
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.content = engine::HttpContent::Bytes;
    request.httpsOnly = true;
    // Only the original link was checked against the allowed hosts; a followed redirect could lead
    // to a host that was not.
    request.maxRedirects = 0;
    request.maxBodyBytes = kMaxImageBytes;
    fetch(std::move(request), [this, alive = std::weak_ptr<bool>(alive_), url, id](const engine::HttpResult& result) {
        auto keep = alive.lock();
        if (!keep || !*keep) return;
        // Starts as the transfer error and is passed to the decoder for its own message, so the
        // one warning below serves both kinds of failure.
        std::string error = result.error;
        if (result.succeeded()) {
            // The byte limit on the body does not bound the picture's dimensions, since a small
            // PNG can unpack to a huge image; kMaxPixels covers that.
            if (std::optional<engine::Image> image = engine::PngIO::decode(result.body, &error, kMaxPixels)) {
                TexturePtr texture = engine::Texture::make(std::move(*image));
                AddToAvatarDictionary(id, texture);
                // Only the picture the cache kept goes to the file, so a later launch shows the same one.
                if (GetTextureFromID(id) == texture) SaveAvatarToDiskAsync(id, texture);
                downloadEnded();
                return;
            }
        }
        engine::Log::warning(kTag, "LiveOps: Failed to download avatar from " + url + ": " + error);
        downloadEnded();
    });
}

// Encodes on the calling thread and gives the worker only the bytes, the path and the counter.
// `this` is not captured, so a write under way does not depend on the cache still existing.
void LeaderboardAvatarCache::SaveAvatarToDiskAsync(const std::string& id, const TexturePtr& texture) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes =
        texture ? engine::PngIO::encode(texture->image(), &error) : std::nullopt;
    if (!bytes || bytes->empty()) {
        engine::Log::warning(kTag, "LiveOps: Failed to encode avatar texture for " + id);
        return;
    }
    ++*fileWork_;
    onWorker([work = fileWork_, bytes = std::move(*bytes), path = AvatarPath(id)] {
        std::error_code ec;
        // An existing folder is not an error here. If the folder cannot be created, the write is
        // skipped and the reason is logged.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string failure = ec ? ec.message() : std::string();
        if (!ec)
            engine::AtomicFileWriter::writeFile(
                path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &failure);
        if (!failure.empty()) engine::Log::warning(kTag, "LiveOps: Failed to save avatar to disk: " + failure);
        // Lowered last, after success and failure alike, so a zero count means that no write is
        // still pending.
        --*work;
    });
}

} // namespace game
