/*
 * Reads a file into one string, and replaces or extends a file after creating its parent folders.
 * Failure is reported by the return value and, if the caller passed a pointer, by a text set
 * through the local fail helper. Replacing is left to AtomicFileWriter, while appending writes
 * straight to the target.
 */
#include "engine/files/FileIO.h"

#include "engine/files/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Returns false in every case, so callers can report and return in one expression.
bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool makeParent(const std::filesystem::path& file, std::string* error) {
    if (!file.has_parent_path()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return !ec || fail(error, file.parent_path().string() + ": " + ec.message());
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, file.string() + ": cannot be read");
        return std::nullopt;
    }
    struct stat info {};
    // The size is only a first guess, 0 for anything but a regular file. For 10 bytes the buffer
    // holds 11: one read can take 10, and the next still has room and returns 0 at the end.
    const size_t size = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    // A byte more than the size: the read that finds the end needs no growth.
    std::string bytes(size + 1, '\0');
    size_t used = 0;
    bool ok = true;
    for (;;) {
        // Reached when more arrives than the size promised: a full buffer of 11 grows to 4118.
        // Without room, read would be asked for 0 bytes and its 0 would look like the end.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        used += static_cast<size_t>(n);
    }
    bytes.resize(used);
    ::close(fd);
    if (!ok) {
        fail(error, file.string() + ": read error");
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    return makeParent(file, error) && AtomicFileWriter::writeFile(file, bytes, error);
}

bool appendToFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    if (!makeParent(file, error)) return false;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, file.string() + ": " + std::strerror(errno));
    bool ok = writeAll(fd, bytes);
    // Read before close, which may overwrite errno.
    std::string reason = ok ? std::string() : std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    return ok || fail(error, file.string() + ": not appended: " + reason);
}

} // namespace engine
