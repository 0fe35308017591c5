#pragma once
// Loads the pictures of remote-configured offers: from the cache folder
// "OfferImages" in the data folder when a readable PNG is there, else by one
// HTTPS GET (no other scheme is fetched; at most kMaxImageBytes and
// kMaxPixels). A download that decodes is written to its cache file
// atomically on the worker pool. The cache file's name is made from a hash
// of the link alone ("offer_image_" + HEX + ".png"), so no part of a link
// reaches a path. A cache file that does not decode is deleted and the
// picture downloaded. Pictures are decoded as PNG or JPEG (told by their
// first bytes); a GIF or WebP picture is logged as a format this build does
// not decode and gives no image. File work runs on the worker pool; decoding and
// everything else on the main thread. The fetcher can be replaced (tests).
// Another user may give the loader its own folder and file prefix, and a list
// of allowed hosts: with one, only https links on those hosts are fetched,
// and without redirects. A link "content:<path>" names a shipped picture in
// the content folder (plain relative segments only: no "..", no absolute
// path); it is read from there and never cached or fetched.

#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
}

namespace game {

class OfferImageLoader {
public:
    using Fetcher = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResult&)>)>;
    static constexpr size_t kMaxImageBytes = size_t{4} * 1024 * 1024;
    static constexpr uint64_t kMaxPixels = uint64_t{2048} * 2048;
    static constexpr const char* kFolder = "OfferImages";
    static constexpr const char* kContentScheme = "content:";

    // What a load gives: done once the load has ended, image none on failure.
    struct Result {
        bool done = false;
        std::shared_ptr<const engine::Texture> image;
    };

    std::filesystem::path dataDir;    // empty: the engine's data folder
    std::filesystem::path contentDir; // empty: the engine's content folder
    Fetcher fetcher;               // empty: HTTP on the engine's workers
    std::string folderName = kFolder;
    std::string filePrefix = "offer_image_";
    std::optional<std::vector<std::string>> allowedHosts; // none: any https host
    std::string logTag = "NewSpecialOffers";

    OfferImageLoader();
    ~OfferImageLoader();
    OfferImageLoader(const OfferImageLoader&) = delete;
    OfferImageLoader& operator=(const OfferImageLoader&) = delete;

    // The hash of the link's UTF-16 code units, two accumulators from 5381.
    static uint32_t LinkHash(std::string_view link);
    // Upper-case hexadecimal without leading zeros.
    static std::string HashText(uint32_t hash);
    static bool IsFetchableLink(std::string_view link);
    // IsFetchableLink, and on an allowed host when the loader has a list.
    bool MayFetch(std::string_view link) const;
    std::filesystem::path GetCachedImagePath(const std::string& link) const;
    // The relative path a "content:" link names; none for any other link or
    // for a path that is empty, absolute or has an empty, "." or ".." segment.
    static std::optional<std::filesystem::path> ContentPicture(std::string_view link);
    // Where the link's picture lies on disk: the content file of a "content:"
    // link (empty when it names no safe path), else its cache file.
    std::filesystem::path LocalPath(const std::string& link) const;
    // "PNG", "JPEG", "GIF", "WebP" or "unknown", by the data's first bytes.
    static std::string FormatOf(const std::vector<uint8_t>& bytes);
    // The picture when it is a PNG that decodes; else none and *error says why.
    static std::optional<engine::Image> Decode(const std::vector<uint8_t>& bytes, std::string* error);

    // Ends with *out done; its image is none when nothing could be loaded.
    engine::Routine LoadImageFromURL(std::string link, std::shared_ptr<Result> out);
    // Cache reads and writes still running on the workers.
    int FileWorkRunning() const { return *fileWork_; }

private:
    struct FileRead;
    std::filesystem::path folder() const;
    std::filesystem::path content() const;
    engine::Routine readFile(std::shared_ptr<FileRead> read);
    void fetch(engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done);
    void cache(std::vector<uint8_t> bytes, std::filesystem::path path);
    static void onWorker(std::function<void()> work);

    std::unique_ptr<engine::HttpClient> http_;
    std::shared_ptr<std::atomic<int>> fileWork_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace game
