// The file rule of the SQLite stores, with scripted attempts: only a corrupt
// file is set aside (once per open, under a name never used before, with its
// companions), busy attempts are made again until the timeout, and every
// other failure keeps the file as it is after one attempt.

#include "engine/files/SqliteFileRule.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::SqliteFileRule;
using test_support::TempDir;
namespace fs = std::filesystem;

namespace {

using Kind = SqliteFileRule::Kind;
using Outcome = SqliteFileRule::Outcome;

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// A missing file reads as an empty string, so the tests compare against non-empty content when
// they want to prove that a file is there.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Bytes that start like a database, so that only the attempts decide.
std::string databaseLike(const std::string& tail) { return std::string("SQLite format 3\0", 16) + tail; }

// Names in `dir` that start with `prefix`, sorted.
std::vector<std::string> named(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    // A directory iterator gives names in no particular order. After sorting, a file comes before
    // its own companions, since "x" sorts before "x-wal".
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SqliteFileRule, ResultCodesSayWhetherTheFileIsBadBusyOrUnavailable) {
    // The table mixes primary and extended codes. An extended code carries its primary code in the
    // low byte, so SQLITE_BUSY_RECOVERY, which is 5 + 256 = 261, has to land in the same kind as
    // SQLITE_BUSY, which is 5.
    const std::pair<int, Kind> codes[] = {
        {SQLITE_OK, Kind::Ok},
        {SQLITE_CORRUPT, Kind::Corrupt},
        {SQLITE_NOTADB, Kind::Corrupt},
        {SQLITE_CORRUPT_INDEX, Kind::Corrupt},
        {SQLITE_BUSY, Kind::Busy},
        {SQLITE_BUSY_RECOVERY, Kind::Busy},
        {SQLITE_LOCKED, Kind::Busy},
        {SQLITE_PROTOCOL, Kind::Busy},
        {SQLITE_FULL, Kind::Unavailable},
        {SQLITE_IOERR, Kind::Unavailable},
        {SQLITE_IOERR_SHMSIZE, Kind::Unavailable},
        {SQLITE_IOERR_SHORT_READ, Kind::Unavailable},
        {SQLITE_CANTOPEN, Kind::Unavailable},
        {SQLITE_NOMEM, Kind::Unavailable},
        {SQLITE_READONLY, Kind::Unavailable},
        {SQLITE_PERM, Kind::Unavailable},
        {SQLITE_ERROR, Kind::Unavailable},
    };
    for (const auto& [rc, kind] : codes) EXPECT_EQ(SqliteFileRule::kindOf(rc), kind) << sqlite3_errstr(rc);
}

// One scripted run of open(): the codes its attempts return, and what must come out. `attempts` is
// the exact number of calls expected, and `setAside` is true whenever the old file was moved, even
// if the new one then failed to open.
struct ScriptCase {
    const char* name;
    std::vector<int> script; // each attempt's result; the last one repeats
    int timeoutMs;
    Outcome outcome;
    Kind kind;
    int attempts;
    bool setAside;
};

TEST(SqliteFileRule, OpenRunsTheAttemptsUnderTheRule) {
    // Most failure scripts end in SQLITE_OK, so one attempt too many would open the file and show
    // up in both the outcome and the count. The retry case has a timeout of a minute so that a
    // slow machine does not run out of time, while a timeout of 0 must give up after the first
    // busy attempt.
    const ScriptCase cases[] = {
        {"opens", {SQLITE_OK}, 1000, Outcome::Opened, Kind::Ok, 1, false},
        {"busy, locked and a WAL race, then opens",
         {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_PROTOCOL, SQLITE_OK}, 60000, Outcome::Opened, Kind::Ok, 4, false},
        {"busy past the timeout", {SQLITE_BUSY, SQLITE_OK}, 0, Outcome::Failed, Kind::Busy, 1, false},
        {"full disk", {SQLITE_FULL, SQLITE_OK}, 1000, Outcome::Failed, Kind::Unavailable, 1, false},
        {"I/O error", {SQLITE_IOERR_WRITE, SQLITE_OK}, 1000, Outcome::Failed, Kind::Unavailable, 1, false},
        {"cannot open", {SQLITE_CANTOPEN, SQLITE_OK}, 1000, Outcome::Failed, Kind::Unavailable, 1, false},
        {"no memory", {SQLITE_NOMEM, SQLITE_OK}, 1000, Outcome::Failed, Kind::Unavailable, 1, false},
        {"read-only", {SQLITE_READONLY, SQLITE_OK}, 1000, Outcome::Failed, Kind::Unavailable, 1, false},
        {"corrupt, then a new file opens", {SQLITE_CORRUPT, SQLITE_OK}, 1000, Outcome::SetAside, Kind::Ok, 2, true},
        {"corrupt, and the new file too: set aside once",
         {SQLITE_NOTADB, SQLITE_CORRUPT}, 1000, Outcome::SetAsideButFailed, Kind::Corrupt, 2, true},
        {"corrupt, then the new file cannot be made",
         {SQLITE_CORRUPT, SQLITE_FULL}, 1000, Outcome::SetAsideButFailed, Kind::Unavailable, 2, true},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "store.sqlite";
        // The file has a valid header, so it passes the check made before any attempt, and the
        // scripted codes alone decide what happens to it.
        const std::string bytes = databaseLike("the store's pages");
        writeFile(file, bytes);
        writeFile(dir / "store.sqlite-wal", "frames");

        int attempts = 0;
        const SqliteFileRule rule(file, std::chrono::milliseconds(c.timeoutMs));
        const SqliteFileRule::Result r = rule.open([&] {
            // The index stops at the last entry. With {BUSY, OK}, call 0 gives BUSY and every call
            // from 1 on gives OK. A script must not be empty, or size() - 1 would wrap around.
            const int rc = c.script[std::min<std::size_t>(static_cast<std::size_t>(attempts), c.script.size() - 1)];
            ++attempts;
            return SqliteFileRule::Step{rc, rc == SQLITE_OK ? "" : sqlite3_errstr(rc)};
        });
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(attempts, c.attempts);
        const std::vector<std::string> aside = named(dir.path(), "store.sqlite.corrupt-");
        if (c.setAside) {
            // This has to be an ASSERT, because aside[0] is read next. The names are sorted, so
            // aside[0] is the database and aside[1] its -wal.
            ASSERT_EQ(aside.size(), 2u) << "the file and its -wal";
            EXPECT_EQ(dir / aside[0], r.aside);
            EXPECT_EQ(readFile(r.aside), bytes);
            // SQLite finds a write-ahead log by the database's name plus "-wal", so the copy stays
            // usable only if its log is renamed to match.
            EXPECT_EQ(readFile(r.aside.string() + "-wal"), "frames");
            EXPECT_FALSE(r.corruption.empty());
            EXPECT_FALSE(fs::exists(dir / "store.sqlite-wal")) << "the -wal stayed beside a new file";
        } else {
            EXPECT_TRUE(aside.empty());
            EXPECT_EQ(readFile(file), bytes) << "the file was not kept as it was";
            EXPECT_EQ(readFile(dir / "store.sqlite-wal"), "frames") << "the -wal was not kept";
            // Checked only where nothing was set aside: true for Opened, false for Failed.
            EXPECT_EQ(r.opened(), c.outcome == Outcome::Opened);
        }
    }
}

// No scripted code reports corruption here, so the rule must have found it by looking at the
// file's first bytes itself.
TEST(SqliteFileRule, AFileThatIsNoDatabaseIsSetAsideBeforeAnyAttemptSeesIt) {
    TempDir dir;
    const fs::path file = dir / "store.sqlite";
    writeFile(file, "volume=3\nmusic=on\n");
    // SQLite could play a leftover journal into whatever file has the matching name, so it has to
    // move away together with the file.
    writeFile(dir / "store.sqlite-journal", "a journal SQLite would roll into it");
    std::vector<bool> fileThere;
    const SqliteFileRule rule(file, std::chrono::milliseconds(1000));
    const SqliteFileRule::Result r = rule.open([&] {
        fileThere.push_back(fs::exists(file));
        // A default Step counts as success, which is why the outcome is SetAside and not
        // SetAsideButFailed.
        return SqliteFileRule::Step{};
    });
    EXPECT_EQ(r.outcome, Outcome::SetAside);
    EXPECT_EQ(r.corruption, "file is not a database");
    // A single false entry says two things: the callback ran once, and the old file had already
    // gone by then.
    EXPECT_EQ(fileThere, std::vector<bool>{false}) << "one attempt, on the new file only";
    EXPECT_EQ(readFile(r.aside), "volume=3\nmusic=on\n");
    EXPECT_EQ(readFile(r.aside.string() + "-journal"), "a journal SQLite would roll into it");
}

// Three corrupt files in a row, each with its companions: three copies, none
// replacing another, each whole.
TEST(SqliteFileRule, EachAsideCopyGetsANameOfItsOwnAndKeepsItsCompanions) {
    TempDir dir;
    const fs::path file = dir / "store.sqlite";
    std::vector<fs::path> copies;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Each round writes its number into every file, so a copy that ended up with another
        // round's companion would be noticed.
        writeFile(file, "copy " + n);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) writeFile(file.string() + suffix, n + suffix);
        fs::path aside;
        std::string reason;
        ASSERT_TRUE(SqliteFileRule::setAside(file, aside, reason)) << reason;
        copies.push_back(aside);
        EXPECT_EQ(aside.string().rfind(file.string() + ".corrupt-", 0), 0u) << aside;
        // All four names must be free again, or the next round would start with leftovers from
        // this one.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(file.string() + suffix));
    }
    // 3 rounds * 4 files = 12; a copy that replaced an earlier one would lower the count.
    EXPECT_EQ(named(dir.path(), "store.sqlite.corrupt-").size(), 12u);
    // The contents are read only after the last round, so damage done to an early copy by a later
    // one shows here. Copy 1, for example, must still hold "copy 1", and its log "1-wal".
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const fs::path& aside = copies[static_cast<std::size_t>(i)];
        EXPECT_EQ(readFile(aside), "copy " + n);
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            EXPECT_EQ(readFile(aside.string() + suffix), n + suffix);
    }
}

} // namespace
