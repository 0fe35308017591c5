#pragma once
// Copies one asset pack from its source (a folder or a server, PackSource)
// into its install folder, a chunk at a time. The listed sizes are checked
// against the limits first (PackSource::totalBytes). Each file streams into
// a temporary file beside its place through one buffer of kBufferBytes,
// whatever the step's budget or the source's claims, is checked against the
// source's index (size and SHA-256) and is renamed into place atomically
// (AtomicFileWriter) when whole; a marker file, written last the same way
// once every file has passed, says the pack is complete. A file that does
// not match fails the download and nothing of it is kept.
//
// prepare() and step() run on one thread at a time (a worker); cancel() may
// be called from any thread. Dropping an unfinished download removes the
// file it was writing.

#include "engine/content/PackSource.h"
#include "engine/util/Sha256.h"
#include "engine/files/AtomicFileWriter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PackDownload {
public:
    static constexpr const char* kMarkerName = ".pack-complete";
    // The most a source is asked for at once.
    static constexpr size_t kBufferBytes = size_t{1} << 20;

    // From a folder (FolderPackSource).
    PackDownload(std::filesystem::path source, std::filesystem::path destination);
    PackDownload(std::shared_ptr<PackSource> source, std::filesystem::path destination);
    ~PackDownload();
    PackDownload(const PackDownload&) = delete;
    PackDownload& operator=(const PackDownload&) = delete;

    // Lists the source files. False (see error()) when the source is missing.
    bool prepare();
    // Copies up to `budget` bytes (at least one). True once finished: the
    // pack is complete, or the download failed or was canceled.
    bool step(size_t budget);
    void cancel() { canceled_ = true; }
    bool canceled() const { return canceled_; }
    // Closes and removes the file being written. Call where the steps run,
    // or once they are over.
    void abandon();

    uint64_t totalBytes() const { return total_; }
    uint64_t copiedBytes() const { return copied_; }
    const std::string& error() const { return error_; }

    // The byte count recorded by a finished download in `destination`, or
    // nullopt when no complete pack is there.
    static std::optional<uint64_t> installedBytes(const std::filesystem::path& destination);
    // Sum of the file sizes a folder source lists (its index, else its
    // files); 0 when it is missing, unreadable or over the limits.
    static uint64_t folderBytes(const std::filesystem::path& folder);

private:
    bool openCurrent();
    bool finishCurrent();
    bool writeMarker();
    void fail(std::string error); // records the error and finishes

    std::shared_ptr<PackSource> source_;
    std::filesystem::path destination_;
    std::vector<PackFile> files_;
    size_t index_ = 0;
    uint64_t offset_ = 0; // bytes of the current file written
    std::string buffer_;  // what the source gave last, reused
    std::unique_ptr<Sha256> hash_;
    AtomicFileWriter out_; // the file being written, open while one is
    std::atomic<uint64_t> total_{0}, copied_{0};
    std::atomic<bool> canceled_{false};
    bool prepared_ = false;
    bool finished_ = false;
    std::string error_;
};

} // namespace engine
