#pragma once
// The one rule by which every store opens the SQLite file it keeps:
//
//  - A file is set aside only when it opened and proved corrupt: it does not
//    start like a database, SQLite answered SQLITE_CORRUPT or SQLITE_NOTADB,
//    or the store's own check (an integrity or quick check, its schema) failed.
//    It is renamed to "<file>.corrupt-<UTC time>", with "-<n>" added while that
//    name or one of its companions is taken, and never over an existing file;
//    its -wal, -shm and -journal go along, so that the copy is whole. Then a
//    new file is opened in its place.
//  - A busy or locked database is tried again until the busy timeout has
//    passed.
//  - Anything else (a full disk, an I/O error, a file that cannot be opened,
//    no memory, a read-only file or folder), and busy past the timeout, fails
//    the open with the file kept as it is. The store reports the failure and
//    opens again at a later call; it never starts empty over the kept file.
//  - The -wal and -shm files are never deleted: when one cannot go along with
//    a corrupt file, the file is put back and nothing is set aside.
//
//   SqliteFileRule rule(file, std::chrono::milliseconds(2000));
//   SqliteFileRule::Result r = rule.open([&] { return openOnce(); });
//
// The attempt opens its connection, checks and reads the file and returns a
// Step: ok when the store is ready, else the code and text of what failed,
// with its connection closed. It may run several times in one open().

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace engine {

class SqliteFileRule {
public:
    // What a SQLite result code says about the file.
    enum class Kind {
        Ok,
        Corrupt,     // the file itself is bad
        Busy,        // another connection holds a lock
        Unavailable, // the file cannot be used now (full disk, I/O, permissions, memory, ...)
    };
    static Kind kindOf(int rc);

    // One step of opening: SQLite's result code and what went wrong.
    struct Step {
        int rc = 0; // SQLITE_OK
        std::string text;
        bool ok() const { return rc == 0; }
        Kind kind() const { return kindOf(rc); }
    };
    // Text fit for one log line: line breaks become spaces, at most 300 characters.
    static std::string oneLine(std::string text);
    // `what` followed by the connection's error message (or the code's text).
    static Step failure(sqlite3* db, int rc, const std::string& what = {});
    // A check of the store's own found the file bad.
    static Step corruption(std::string text);
    // PRAGMA integrity_check (quick: quick_check); a problem it lists is a corruption.
    static Step checkPages(sqlite3* db, bool quick);

    enum class Outcome {
        Opened,            // the attempt succeeded on the file as it was (or on a new file)
        SetAside,          // the file was corrupt: it is kept at `aside` and a new file opened
        SetAsideButFailed, // it was set aside, and then the new file could not be opened
        CorruptKept,       // it proved corrupt but could not be set aside: it is kept as it is
        Failed,            // it cannot be opened now: it is kept as it is
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        Kind kind = Kind::Ok;   // the kind of the last failure
        std::string reason;     // the last failure: why it was not opened, or why it was set aside
        std::string corruption; // SetAside*, CorruptKept: what proved the file corrupt
        std::filesystem::path aside;
        bool opened() const { return outcome == Outcome::Opened || outcome == Outcome::SetAside; }
    };

    SqliteFileRule(std::filesystem::path file, std::chrono::milliseconds busyTimeout);

    // Runs `attempt` under the rule.
    Result open(const std::function<Step()>& attempt) const;

    // False for a non-empty regular file whose first 16 bytes are not SQLite's
    // header. Missing, empty or special files are left to SQLite. Checked
    // before SQLite sees the file, which would otherwise take a -journal
    // beside it for its own and roll it into the file.
    static bool looksLikeSqlite(const std::filesystem::path& file);

    // Moves `file` and its companions to a new aside name (see above).
    static bool setAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& reason);

private:
    // Attempts until one is not busy or the timeout has passed.
    Step attemptUntilNotBusy(const std::function<Step()>& attempt) const;

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
};

} // namespace engine
