#pragma once
// Makes a folder read-only for the calling process, to be called in a forked
// child (see ChildProcess.h). Root ignores permission bits, so as root the
// process gets its own mount namespace with a read-only bind mount of the
// folder or, where that is refused, becomes the user nobody (the folder and
// those above it up to `top` get the bits nobody needs to read them). Other
// users lose the write bit on the folder; call restoreWritable() in the
// parent afterwards.

#include <filesystem>
#include <string>
#include <system_error>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test_support {

namespace read_only_detail {

inline bool bindReadOnly(const std::filesystem::path& dir) {
    const char* d = dir.c_str();
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(d, d, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, d, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

inline bool becomeNobody(const std::filesystem::path& dir, const std::filesystem::path& top) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    std::error_code ec;
    for (std::filesystem::path p = dir;; p = p.parent_path()) {
        std::filesystem::permissions(p, std::filesystem::perms(0755), ec);
        for (const auto& entry : std::filesystem::directory_iterator(p, ec)) {
            if (entry.is_regular_file(ec)) std::filesystem::permissions(entry.path(), std::filesystem::perms(0644), ec);
        }
        if (p == top || p == p.parent_path()) break;
    }
    return setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

inline bool canCreateIn(const std::filesystem::path& dir) {
    const std::filesystem::path probe = dir / ".write-probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace read_only_detail

// Empty on success, else why the folder could not be made read-only.
inline std::string makeFolderReadOnly(const std::filesystem::path& dir, const std::filesystem::path& top) {
    using namespace read_only_detail;
    if (geteuid() == 0) {
        if (!bindReadOnly(dir) && !becomeNobody(dir, top))
            return "as root, neither a read-only bind mount (" + std::string(std::strerror(errno)) +
                   ") nor the user nobody is available";
    } else {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms(0555), ec);
        if (ec) return "cannot drop the write bit: " + ec.message();
    }
    if (canCreateIn(dir)) return "the folder is still writable";
    return {};
}

inline void restoreWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
}

} // namespace test_support
