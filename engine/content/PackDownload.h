#pragma once
// Copies one asset pack from its source folder into its install folder, a
// chunk at a time. Each file is replaced atomically (AtomicFileWriter) when
// complete; a marker file, written last the same way, says the pack is whole.
//
// prepare() and step() run on one thread at a time (a worker); cancel() may
// be called from any thread. Dropping an unfinished download removes the
// file it was writing.

#include "engine/files/AtomicFileWriter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PackDownload {
public:
    static constexpr const char* kMarkerName = ".pack-complete";

    PackDownload(std::filesystem::path source, std::filesystem::path destination);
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
    // The regular files below `folder`, sorted, relative to it, with sizes.
    struct File {
        std::filesystem::path relative;
        uint64_t size = 0;
    };
    static bool listFiles(const std::filesystem::path& folder, std::vector<File>& out, std::string& error);
    // Sum of the file sizes below `folder`; 0 when it is missing.
    static uint64_t folderBytes(const std::filesystem::path& folder);

private:
    bool openCurrent();
    bool closeCurrent();
    bool writeMarker();
    void fail(std::string error); // records the error and finishes

    std::filesystem::path source_, destination_;
    std::vector<File> files_;
    size_t index_ = 0;
    std::ifstream in_;
    AtomicFileWriter out_; // the file being written, open while one is
    std::atomic<uint64_t> total_{0}, copied_{0};
    std::atomic<bool> canceled_{false};
    bool prepared_ = false;
    bool finished_ = false;
    std::string error_;
};

} // namespace engine
