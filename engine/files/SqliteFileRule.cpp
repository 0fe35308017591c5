/*
 * Runs a caller's attempt to open a database and decides from the result code what happens to the
 * file. A busy attempt is repeated until a timeout, a corrupt file is renamed together with its
 * companions before the attempt is made again, and any other failure leaves the file in place.
 * Attempts report through a Step, whose code kindOf sorts and whose text becomes the reason;
 * failure, corruption and checkPages build such Steps. Since other processes may use the same
 * path, the file's identity is compared around the attempt.
 */
#include "engine/files/SqliteFileRule.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* kAsideCompanions[] = {"-wal", "-shm", "-journal"};

std::string asideStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// lstat does not follow links, so a dangling symlink counts as taken. Only ENOENT means free: if
// the lookup fails for another reason, the name is treated as taken.
bool nameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// The file a path names now: device and inode, or none.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Follows symlinks, so the identity is that of the file behind the path. Any failure of stat gives
// exists = false, not only a missing file.
FileIdentity identityOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino};
}

// Renames without ever replacing `to`: 0, or the errno of the failure
// (EEXIST when `to` is taken).
int moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int err = errno;
    // These three errors say that the flag is not supported here; any other, EEXIST included, is
    // the real answer and is returned.
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) return err;
    // The file system cannot refuse to replace in a rename; a hard link can.
    if (::link(from.c_str(), to.c_str()) == 0) {
        // After the link the file has both names, and dropping the old one completes the move. If
        // that fails, the new name is removed again and the first error is returned.
        if (::unlink(from.c_str()) == 0) return 0;
        err = errno;
        ::unlink(to.c_str());
        return err;
    }
    err = errno;
    if (err == EEXIST) return EEXIST;
    // No links either: a name checked free just before.
    if (nameTaken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SqliteFileRule::Kind SqliteFileRule::kindOf(int rc) {
    // The low byte is the primary code, with details above it: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff gives 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_OK: return Kind::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Kind::Corrupt;
    // PROTOCOL: a WAL lock race that SQLite gave up retrying.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL: return Kind::Busy;
    default: return Kind::Unavailable;
    }
}

std::string SqliteFileRule::oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    constexpr std::size_t kMax = 300;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

SqliteFileRule::Step SqliteFileRule::failure(sqlite3* db, int rc, const std::string& what) {
    // A failure must not carry SQLITE_OK, which kindOf would sort as Ok; SQLITE_ERROR sorts as
    // Unavailable.
    if (rc == SQLITE_OK) rc = SQLITE_ERROR;
    return {rc, what + (db ? oneLine(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc)))};
}

SqliteFileRule::Step SqliteFileRule::corruption(std::string text) { return {SQLITE_CORRUPT, std::move(text)}; }

SqliteFileRule::Step SqliteFileRule::checkPages(sqlite3* db, bool quick) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, quick ? "PRAGMA quick_check" : "PRAGMA integrity_check", -1, &st, nullptr);
    std::string problems;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string text = line ? line : "";
            if (text == "ok") continue;
            if (!problems.empty()) problems += "; ";
            problems += text;
        }
    }
    Step step;
    // The connection's message describes its latest call, so it is read before finalize.
    if (rc != SQLITE_DONE) step = failure(db, rc);
    sqlite3_finalize(st);
    if (!step.ok()) return step;
    if (!problems.empty())
        return corruption((quick ? "failed quick check: " : "failed integrity check: ") + oneLine(problems));
    return {};
}

SqliteFileRule::SqliteFileRule(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {}

SqliteFileRule::Step SqliteFileRule::attemptUntilNotBusy(const std::function<Step()>& attempt) const {
    // SQLite gives up on a lock without waiting in a few cases (a journal mode
    // change, a read that would have to become a write, a WAL being recovered),
    // so a busy attempt is made again until the timeout has passed.
    const auto deadline = std::chrono::steady_clock::now() + busyTimeout_;
    std::chrono::milliseconds pause{2};
    for (;;) {
        // The header is looked at on each turn, since the file may change during a pause. A
        // foreign file gives SQLITE_NOTADB, which counts as Corrupt, without running the attempt.
        // The deadline is tested afterwards, so even a zero timeout gets one turn.
        Step step = looksLikeSqlite(file_) ? attempt() : Step{SQLITE_NOTADB, "file is not a database"};
        if (step.kind() != Kind::Busy || std::chrono::steady_clock::now() >= deadline) return step;
        std::this_thread::sleep_for(pause);
        // The pauses run 2, 4, 8, 16, 32 and then 50 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

SqliteFileRule::Result SqliteFileRule::open(const std::function<Step()>& attempt) const {
    Result result;
    // A file that another process replaced or set aside while this one found
    // it corrupt is looked at again rather than moved.
    for (int look = 0; look < 3; ++look) {
        const FileIdentity before = identityOf(file_);
        Step step = attemptUntilNotBusy(attempt);
        result.kind = step.kind();
        result.reason = std::move(step.text);
        if (step.ok()) {
            result.outcome = Outcome::Opened;
            return result;
        }
        if (result.kind != Kind::Corrupt) {
            result.outcome = Outcome::Failed;
            return result;
        }
        const FileIdentity now = identityOf(file_);
        // Looks again if the file is gone or is not the one seen before the attempt. If none was
        // seen before, the one there now may still be set aside.
        if (!now.exists || (before.exists && !(before == now))) continue;

        // Kept apart from reason, which a failure below overwrites, so the caller can learn both.
        result.corruption = result.reason;
        std::string why;
        if (!setAside(file_, result.aside, why)) {
            result.outcome = Outcome::CorruptKept;
            result.reason = std::move(why);
            return result;
        }
        // A corrupt result here is not set aside again but ends as SetAsideButFailed, so one call
        // moves at most one database.
        step = attemptUntilNotBusy(attempt);
        result.kind = step.kind();
        if (step.ok()) {
            result.outcome = Outcome::SetAside;
            result.reason = result.corruption;
        } else {
            result.outcome = Outcome::SetAsideButFailed;
            result.reason = std::move(step.text);
        }
        return result;
    }
    // Reached only when all three looks found corruption and then a missing or different file.
    result.outcome = Outcome::Failed;
    result.reason = "the file changed while it was opened (" + result.reason + ")";
    return result;
}

// True also means that SQLite should decide: for a missing, empty, irregular or unopenable file.
// Only a file that opens and has a short or different header gives false; five bytes of text, for
// example, leave got at 5.
bool SqliteFileRule::looksLikeSqlite(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return true;
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char header[16] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return true; // SQLite will say why it cannot open it
    const std::size_t got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    return got == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

bool SqliteFileRule::setAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& reason) {
    const std::string from = file.string();
    const std::string base = from + ".corrupt-" + asideStamp();
    std::string target;
    // Tries base, then base-1 up to base-999, since two files set aside within the same second
    // share a stamp.
    for (int n = 0;; ++n) {
        if (n == 1000) {
            reason = "no free name beside " + base;
            return false;
        }
        target = n == 0 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        // SQLite finds companions by the database's name, so a candidate is passed over if any
        // companion name beside it is in use; a stray -wal would otherwise be paired with the
        // copy.
        for (const char* suffix : kAsideCompanions) taken = taken || nameTaken(target + suffix);
        if (taken) continue;
        const int err = moveWithoutReplacing(from, target);
        if (err == 0) break;
        if (err == EEXIST || err == ENOTEMPTY) continue;
        reason = "cannot rename " + from + ": " + std::strerror(err);
        return false;
    }
    // A -wal or -journal left beside a new file would be replayed into it, and
    // the copy needs them: each goes along, or everything goes back.
    std::vector<std::string> moved;
    for (const char* suffix : kAsideCompanions) {
        if (!nameTaken(from + suffix)) continue;
        const int err = moveWithoutReplacing(from + suffix, target + suffix);
        if (err == 0) {
            moved.push_back(suffix);
            continue;
        }
        reason = "cannot move " + from + suffix + " along: " + std::strerror(err);
        // Undoes the moves made so far, companions first and the database last. If the database
        // cannot return, the reason says where it is.
        for (const std::string& back : moved) moveWithoutReplacing(target + back, from + back);
        if (moveWithoutReplacing(target, from) != 0) reason += "; the file stays at " + target;
        return false;
    }
    // All the renames happened in this one folder, so a single sync covers them.
    syncFolder(file.parent_path());
    aside = target;
    return true;
}

} // namespace engine
