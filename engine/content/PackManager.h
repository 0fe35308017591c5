#pragma once
// The asset packs the catalogue declares: their states, sizes and downloads.
//
// Install-time packs ship in the content folder (<contentDir>/<files>) and are
// Completed from the start. An on-demand pack is copied by download() from
// its source folder into <dataDir>/packs/<name>, a chunk per worker step,
// with progress delivered on the main thread; once complete its files are
// read from there, and a marker file makes it Completed at the next start.
// The source folder is <contentDir>/<files>, or <packSource>/<last part of
// files> when a pack source folder is set; with a pack server the files come
// from <packServer>/<last part of files>/ through the remote source made for
// that address (engine/net's HttpPackSource in a running engine). Every file
// is checked against the source's index before the marker is written
// (PackDownload).
//
// Main thread only.

#include "engine/content/AssetPack.h"
#include "engine/content/PackDownload.h"
#include "engine/content/PackSource.h"
#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameLoop;

struct PackFolders {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;    // empty: on-demand packs cannot be downloaded
    std::filesystem::path packSource; // empty: the packs' folders in the content folder
    std::string packServer = {};      // an http(s) address: packs come from there instead
    // Makes the source of one pack's address; needed with a pack server.
    std::function<std::shared_ptr<PackSource>(const std::string& url)> remote = {};
};

class PackManager {
public:
    // What is on disk for one pack (see scan()).
    struct Scan {
        PackState state = PackState::NotInstalled;
        uint64_t totalBytes = 0;
        uint64_t downloadedBytes = 0;
    };

    explicit PackManager(PackFolders folders);
    ~PackManager(); // cancels running downloads
    PackManager(const PackManager&) = delete;
    PackManager& operator=(const PackManager&) = delete;

    // Reads sizes and completion markers; touches nothing else, so it may run
    // on a worker.
    static std::vector<Scan> scan(const std::vector<AssetPackInfo>& packs, const PackFolders& folders);
    // Replaces the known packs (running downloads are canceled).
    void reset(std::vector<AssetPackInfo> packs, const std::vector<Scan>& scans);
    void reset(std::vector<AssetPackInfo> packs) { reset(packs, scan(packs, folders_)); }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    const AssetPackInfo* info(std::string_view name) const;
    // Unknown packs read as NotInstalled with no bytes.
    PackState state(std::string_view name) const;
    uint64_t totalBytes(std::string_view name) const;
    uint64_t downloadedBytes(std::string_view name) const;
    // The last download's error; empty unless Failed.
    std::string error(std::string_view name) const;

    // Learns the size of each named pack that is not on the device and
    // whose size is not known yet (a pack server's packs) from its source's
    // index, read on a worker, then calls `done` on the main thread. A pack
    // whose index cannot be read keeps its unknown size (0 bytes); `done`
    // runs at once when nothing is to be asked.
    void querySizes(const std::vector<std::string>& names, std::function<void()> done);

    // Starts (or returns the running) download. The operation's progress is
    // the share of bytes copied; it succeeds when the pack is Completed (at
    // once, a frame later, when it already is) and fails when the download
    // fails or is canceled.
    AsyncOperation<> download(const std::string& name);
    // Stops a Pending or Downloading pack: it becomes Canceled. False otherwise.
    bool cancel(const std::string& name);
    // Removes every downloaded on-demand pack from the data folder: each
    // becomes NotInstalled (its bytes to download again). False, removing
    // nothing, while a download runs.
    bool clearDownloads();
    bool downloading() const;
    // Bytes copied per worker step (default 1 MiB).
    void setChunkBytes(size_t bytes) { chunkBytes_ = bytes > 0 ? bytes : 1; }

    // Where the pack's entries are read from now; empty, with *error set to
    // "pack not downloaded: <name>", until it is Completed.
    std::filesystem::path contentFolder(std::string_view name, std::string* error = nullptr) const;
    // Where the pack's files come from (the shipped copy).
    std::filesystem::path sourceFolder(const AssetPackInfo& pack) const { return sourceFolder(pack, folders_); }
    std::filesystem::path installFolder(const AssetPackInfo& pack) const { return installFolder(pack, folders_); }
    const PackFolders& folders() const { return folders_; }
    // Where later downloads come from (running ones go on from where they began).
    void setSourceFolder(std::filesystem::path folder) { folders_.packSource = std::move(folder); }
    void setServer(std::string url, std::function<std::shared_ptr<PackSource>(const std::string&)> remote) {
        folders_.packServer = std::move(url);
        folders_.remote = std::move(remote);
    }
    // The source a download of the pack reads now.
    std::shared_ptr<PackSource> sourceFor(const AssetPackInfo& pack) const;

private:
    struct Pack {
        AssetPackInfo info;
        PackState state = PackState::NotInstalled;
        uint64_t total = 0;
        uint64_t downloaded = 0;
        std::string error;
        std::shared_ptr<PackDownload> job;
        AsyncOperation<> op;
    };
    struct StepResult {
        uint64_t copied = 0;
        uint64_t total = 0;
        bool finished = false;
        std::string error;
    };

    static std::filesystem::path sourceFolder(const AssetPackInfo& pack, const PackFolders& folders);
    static std::filesystem::path installFolder(const AssetPackInfo& pack, const PackFolders& folders);
    Pack* find(std::string_view name);
    const Pack* find(std::string_view name) const;
    void submitStep(FrameLoop& loop, const std::string& name, std::shared_ptr<PackDownload> job);
    void stepDone(const std::string& name, const std::shared_ptr<PackDownload>& job, const StepResult& result);
    void stopAll();

    PackFolders folders_;
    std::vector<Pack> packs_;
    size_t chunkBytes_ = 1 << 20;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // posted work checks this
};

} // namespace engine
