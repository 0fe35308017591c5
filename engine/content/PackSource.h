#pragma once
// Where an on-demand pack's files come from: a folder (FolderPackSource) or
// a server (engine/net's HttpPackSource). A source lists its files, from
// its index when it has one, and reads them piece by piece.
//
// The index, "pack-index.json" at the pack's root, names every file with
// its size and SHA-256; a download checks each file against it before the
// pack counts as complete. Its shape is checked by parseIndex(): relative
// paths that stay inside the pack, sizes (whole numbers from 0, no file over
// kMaxFileBytes, no more than kMaxPackBytes in all), 64 hex digits per digest.
//
// Sources are used on one worker at a time; `canceled` may be set from any
// thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PackFile {
    std::filesystem::path relative;
    uint64_t size = 0;
    std::string sha256; // empty: the source has no index, nothing to check
};

class PackSource {
public:
    static constexpr const char* kIndexName = "pack-index.json";
    // A larger index is refused unread.
    static constexpr size_t kMaxIndexBytes = size_t{4} * 1024 * 1024;
    // An index that claims a larger file, or more bytes in all, is refused
    // before anything is fetched.
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 30;
    static constexpr uint64_t kMaxPackBytes = uint64_t{8} << 30;

    virtual ~PackSource() = default;
    // Where the files come from, for messages.
    virtual std::string describe() const = 0;
    // The files, sorted by path. False with `error` set when the source
    // cannot be read or its index is bad.
    virtual bool list(std::vector<PackFile>& out, std::string& error) = 0;
    // Appends up to `budget` bytes of `file` from `offset` to `out`, at
    // least one while `offset` is before the file's end; one byte more at
    // most, which shows a file longer than listed. False with `error`.
    virtual bool read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string& error,
                      const std::atomic<bool>& canceled) = 0;

    // The sum of the files' sizes; nullopt, with `error` set, when a file is
    // over kMaxFileBytes or the sum over kMaxPackBytes. Nothing overflows,
    // whatever the sizes.
    static std::optional<uint64_t> totalBytes(const std::vector<PackFile>& files, std::string& error);
    // Reads an index document; nullopt with `error` naming the first problem.
    static std::optional<std::vector<PackFile>> parseIndex(const std::string& text, std::string& error);
    // Writes the index of the files below `folder` (the index itself left
    // out) into it. False with `error`.
    static bool writeIndex(const std::filesystem::path& folder, std::string& error);
};

// A folder on this machine. With an index the listed files are read;
// without one every regular file below the folder, unchecked.
class FolderPackSource : public PackSource {
public:
    explicit FolderPackSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::string describe() const override { return folder_.string(); }
    bool list(std::vector<PackFile>& out, std::string& error) override;
    bool read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string& error,
              const std::atomic<bool>& canceled) override;

private:
    std::filesystem::path folder_;
};

} // namespace engine
