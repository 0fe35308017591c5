/*
 * Drives one replacement through the state in fd_ and temp_: open creates the temporary file,
 * write adds to it, commit syncs, closes and renames it, and abandon clears away whatever is left.
 * A step that fails before the rename has taken effect goes through fail, which records the
 * message and then abandons, so the writer ends up closed. writeFile runs the whole sequence on a
 * local writer.
 */
#include "engine/files/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<unsigned long> g_nextTemp{0};

// The process id keeps processes apart and the counter keeps writers within one process apart: the
// first name for "a.json" in process 42 is "a.json.tmp-42-0". Appending to the path keeps the file
// in the target's folder, so the later rename stays within one folder.
fs::path tempNameFor(const fs::path& target) {
    fs::path temp = target;
    temp += std::string(AtomicFileWriter::kTempMarker) + std::to_string(::getpid()) + "-" +
            std::to_string(g_nextTemp.fetch_add(1));
    return temp;
}

// Syncs a folder so that a rename inside it survives a crash.
int syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() { abandon(); }

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)), temp_(std::move(other.temp_)),
      error_(std::move(other.error_)) {
    // A moved-from path may still hold text; cleared, it cannot make other's destructor unlink the
    // file this writer now owns.
    other.temp_.clear();
}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        abandon();
        fd_ = std::exchange(other.fd_, -1);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        error_ = std::move(other.error_);
        other.temp_.clear();
    }
    return *this;
}

bool AtomicFileWriter::open(const fs::path& target) {
    abandon();
    error_.clear();
    target_ = target;
    temp_ = tempNameFor(target);
    // O_EXCL turns an existing file of this name into an error instead of writing over it.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        int e = errno;
        // Cleared before fail, whose abandon would otherwise unlink a file this writer did not
        // create.
        temp_.clear();
        return fail("cannot create a temporary file for " + target_.string(), e);
    }
    return true;
}

bool AtomicFileWriter::write(const void* data, size_t size) {
    if (fd_ < 0) {
        error_ = "cannot write " + target_.string() + ": not open";
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + temp_.string(), errno);
        }
        // write may take fewer bytes than asked, so the next turn goes on from the first byte not
        // yet taken.
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (fd_ < 0) {
        error_ = "cannot commit " + target_.string() + ": not open";
        return false;
    }
    if (::fsync(fd_) != 0) return fail("cannot sync " + temp_.string(), errno);
    // The descriptor is given up before close, so the abandon inside fail cannot close it twice,
    // while temp_ still names the file to remove.
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return fail("cannot close " + temp_.string(), errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail("cannot replace " + target_.string(), errno);
    temp_.clear();
    if (int e = syncFolder(target_.parent_path()); e != 0) {
        // The content is in place; only its durability across a crash is in doubt.
        error_ = "cannot sync the folder of " + target_.string() + ": " + std::strerror(e);
        return false;
    }
    return true;
}

void AtomicFileWriter::abandon() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

// Takes errno as a value because abandon makes system calls that may change it.
bool AtomicFileWriter::fail(const std::string& what, int errnoValue) {
    error_ = what + ": " + std::strerror(errnoValue);
    abandon();
    return false;
}

bool AtomicFileWriter::writeFile(const fs::path& target, std::string_view bytes, std::string* error) {
    AtomicFileWriter out;
    const bool ok = out.open(target) && out.write(bytes) && out.commit();
    if (!ok && error) *error = out.error();
    return ok;
}

bool AtomicFileWriter::isTempName(const fs::path& file) {
    return file.filename().string().find(kTempMarker) != std::string::npos;
}

} // namespace engine
