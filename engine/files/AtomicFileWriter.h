#pragma once
// Replaces a file whole or not at all. Bytes go to a temporary file in the
// target's folder; commit() flushes and syncs it, renames it over the target
// and syncs the folder. A writer destroyed (or abandoned) before commit
// removes its temporary file and leaves the target as it was.
//
//   AtomicFileWriter out;
//   if (!out.open(path) || !out.write(bytes) || !out.commit()) log(out.error());
//
// Failures return false and leave a message with the errno text in error();
// nothing throws. Temporary names hold kTempMarker, so that a folder can be
// checked for leftovers. One writer is used by one thread at a time.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
public:
    static constexpr std::string_view kTempMarker = ".tmp-";

    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts a new write of `target` (abandoning one in progress).
    bool open(const std::filesystem::path& target);
    bool write(const void* data, size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    // Makes the written bytes the target's content. The writer is closed
    // afterwards, whether it succeeded or not.
    bool commit();
    // Drops what was written: the temporary file is removed.
    void abandon();

    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& tempPath() const { return temp_; }
    const std::string& error() const { return error_; }

    // Open, write all of `bytes`, commit. `error` (optional) gets the message.
    static bool writeFile(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);
    static bool isTempName(const std::filesystem::path& file);

private:
    bool fail(const std::string& what, int errnoValue);

    int fd_ = -1;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::string error_;
};

} // namespace engine
