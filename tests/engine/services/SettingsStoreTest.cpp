/*
 * Runs SettingsStore against real files in temporary folders and checks what a fresh instance
 * reads back. The persistence tests write through one store in an inner scope, let its destructor
 * close the file, then open another store on the same folder, so the values must come from disk
 * and not from memory. The corruption tests feed a table of bad files through one shared check,
 * which expects the old bytes under a new name, an error in the log and an empty, working store.
 * The save-failure tests hold SQLite's write lock from a second connection, then release it and
 * retry.
 */
#include "engine/services/SettingsStore.h"

#include "engine/log/Log.h"
#include "support/SettingsTestUtil.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using engine::SettingsType;
using engine::SettingsValue;
using settings_test::execSql;
using settings_test::filesStartingWith;
using settings_test::readFile;
using settings_test::TempDir;
using settings_test::writeFile;

namespace {

// The explicit length keeps all three bytes; built from the literal alone, the string would end at
// the NUL and be just "a".
const std::string kNul("a\0b", 3);

TEST(SettingsStore, TypedValuesSurviveCloseAndReopen) {
    TempDir dir;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        s.setInt("min", std::numeric_limits<std::int32_t>::min());
        s.setInt("max", std::numeric_limits<std::int32_t>::max());
        s.setInt("zero", 0);
        s.setFloat("tenth", 0.1f);
        s.setFloat("negzero", -0.0f);
        s.setFloat("inf", -std::numeric_limits<float>::infinity());
        s.setFloat("denorm", std::numeric_limits<float>::denorm_min());
        // NaN differs from itself, so the read below uses isnan, with a default of 1.0 that a lost
        // value would return instead.
        s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // A whole number is the risky case for a float: it must come back typed as Float and not
        // as an integer 3.
        s.setFloat("three", 3.0f);
        s.setString("empty", "");
        s.setString("text", "Zürich \xF0\x9F\x94\x91 'quoted' \"x\"; DROP TABLE settings; --");
        s.setString("nul", kNul);
        s.setString("digits", "123"); // stays text, no affinity conversion
        s.setInt("", 7);              // the empty key is a key like any other
        s.setInt(kNul, 8);            // so is one with a NUL byte
        s.setInt("Robert'); DROP TABLE settings;--", 9);
        EXPECT_TRUE(s.save());
        EXPECT_FALSE(s.hasPendingChanges());
    }
    // Starts capturing before the open, so that a warning raised while loading these values would
    // be seen.
    LogCapture log;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(s.hasKey("zero"));
    // The default is 5 here because the usual default, 0, would hide a missing key.
    EXPECT_EQ(s.getInt("zero", 5), 0);
    EXPECT_EQ(s.getFloat("tenth"), 0.1f);
    // Compares the bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.getFloat("negzero")), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(s.getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.getFloat("denorm"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(s.getFloat("nan", 1.0f)));
    EXPECT_EQ(s.getFloat("three"), 3.0f);
    ASSERT_TRUE(s.entry("three"));
    EXPECT_EQ(engine::settingsTypeOf(*s.entry("three")), SettingsType::Float);
    EXPECT_TRUE(s.hasKey("empty"));
    EXPECT_EQ(s.getString("empty", "def"), "");
    EXPECT_EQ(s.getString("text"), "Zürich \xF0\x9F\x94\x91 'quoted' \"x\"; DROP TABLE settings; --");
    EXPECT_EQ(s.getString("nul"), kNul);
    EXPECT_EQ(s.getString("digits"), "123");
    EXPECT_EQ(s.getInt("digits", -1), -1);
    EXPECT_EQ(s.getInt(""), 7);
    EXPECT_EQ(s.getInt(kNul), 8);
    // Shows that the key with a NUL byte was not cut short at the NUL on its way through the file.
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("Robert'); DROP TABLE settings;--"), 9);
    // Nine numeric values, four strings and three odd keys make 16, so no two keys were merged and
    // none was dropped.
    EXPECT_EQ(s.size(), 16u);
}

// Reads do not convert: the string "12" is no int, and the int 12 is no float. Where no default is
// passed, the result is 0, 0.0 or the empty string.
TEST(SettingsStore, WrongTypeReadsReturnTheDefault) {
    SettingsStore s; // in memory: reads do not need a file
    s.setString("s", "12");
    s.setInt("i", 12);
    s.setFloat("f", 12.0f);
    EXPECT_EQ(s.getInt("s", -1), -1);
    EXPECT_EQ(s.getFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(s.getString("i", "d"), "d");
    EXPECT_EQ(s.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s.getInt("f", -1), -1);
    EXPECT_EQ(s.getString("f", "d"), "d");
    EXPECT_EQ(s.getInt("s"), 0);
    EXPECT_EQ(s.getFloat("s"), 0.0f);
    EXPECT_EQ(s.getString("i"), "");
    EXPECT_EQ(s.getInt("missing", 42), 42);
    // Setting another type replaces the value and its type.
    s.setFloat("s", 2.5f);
    EXPECT_EQ(s.getString("s", "gone"), "gone");
    EXPECT_EQ(s.getFloat("s"), 2.5f);
}

TEST(SettingsStore, TypeChangeAndDeleteSurviveReopen) {
    TempDir dir;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        s.setInt("a", 1);
        s.setInt("b", 2);
        s.setString("c", "three");
        ASSERT_TRUE(s.save());
        s.setString("a", "one");
        s.deleteKey("b");
        // Deleting a key that does not exist must not make the following save fail.
        s.deleteKey("never-there");
        EXPECT_FALSE(s.hasKey("b"));
        ASSERT_TRUE(s.save());
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.getString("a"), "one");
    EXPECT_EQ(s.getInt("a", -1), -1);
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_EQ(s.getString("c"), "three");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"a", "c"}));
}

// The order of changes between two saves matters: the deleteAll must remove the 50 saved rows
// without also removing the keys set after it. "old7" comes back as 700, "new" is set and deleted
// again before the save, and "new2" stays, which leaves two keys.
TEST(SettingsStore, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    TempDir dir;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        for (int i = 0; i < 50; ++i) s.setInt("old" + std::to_string(i), i);
        ASSERT_TRUE(s.save());
        s.deleteAll();
        EXPECT_EQ(s.size(), 0u);
        s.setInt("old7", 700); // a key that existed before the deleteAll
        s.setString("new", "n");
        s.deleteKey("new");
        s.setFloat("new2", 1.5f);
        ASSERT_TRUE(s.save());
    }
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        EXPECT_EQ(s.keys(), (std::vector<std::string>{"new2", "old7"}));
        EXPECT_EQ(s.getInt("old7"), 700);
        // Here no key is set after the deleteAll, so the clearing alone must count as a change
        // worth writing.
        s.deleteAll();
        ASSERT_TRUE(s.save());
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_TRUE(s.keys().empty());
}

// Neither the destructor nor close() saves. The first block drops a change, an addition and a
// deletion, the second a deleteAll, and the two values of the single save remain.
TEST(SettingsStore, OnlySavedValuesPersist) {
    TempDir dir;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        s.setInt("saved", 1);
        s.setString("kept", "yes");
        ASSERT_TRUE(s.save());
        s.setInt("saved", 2);
        s.setInt("unsaved", 3);
        s.deleteKey("kept");
        EXPECT_TRUE(s.hasPendingChanges());
        // destroyed without a save
    }
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        EXPECT_EQ(s.getInt("saved"), 1);
        EXPECT_FALSE(s.hasKey("unsaved"));
        EXPECT_EQ(s.getString("kept"), "yes");
        s.deleteAll(); // not saved either
        s.close();
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.size(), 2u);
}

// The store writes the keys that changed since its last save, not its whole contents. Writing
// everything would put its stale 1 back over the 99 that another connection stored.
TEST(SettingsStore, SaveWritesOnlyTheChangedKeys) {
    TempDir dir;
    const auto file = dir / SettingsStore::kFileName;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    s.setInt("mine", 1);
    s.setInt("theirs", 1);
    ASSERT_TRUE(s.save());
    // Another writer (say the command-line tool) changes a key behind our back.
    ASSERT_EQ(execSql(file, "UPDATE settings SET value = 99 WHERE key = 'theirs'"), "");
    s.setInt("mine", 2);
    s.setInt("theirs", 1); // same value as before: no change
    ASSERT_TRUE(s.save());
    SettingsStore other;
    ASSERT_TRUE(other.open(dir.path()));
    EXPECT_EQ(other.getInt("mine"), 2);
    EXPECT_EQ(other.getInt("theirs"), 99);
}

TEST(SettingsStore, NewStoreCreatesTheFileAndFolder) {
    TempDir dir;
    const auto data = dir / "nested/data";
    LogCapture log;
    SettingsStore s;
    EXPECT_TRUE(s.open(data));
    EXPECT_TRUE(s.isDurable());
    EXPECT_EQ(s.path(), data / "settings.sqlite");
    EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite"));
    // A save with no pending changes counts as a success.
    EXPECT_TRUE(s.save()); // nothing to write
    s.close();
    EXPECT_TRUE(s.open(data)); // an empty store reopens cleanly
    EXPECT_TRUE(log.entries().empty());
}

// ---- corrupt and unusable stores -----------------------------------------

struct CorruptCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It returns void, as gtest's ASSERT macros require of the function they are used in.
    void (*make)(const std::filesystem::path& file);
    const char* reason; // text expected in the log line
};

// Builds the bad file, opens a store on it and follows the whole recovery: log lines, empty
// contents, preserved bytes, then a save and a clean reopen. The folder must be new for each case,
// because the check expects exactly one file with the corrupt prefix.
void expectMovedAside(const TempDir& dir, const CorruptCase& c) {
    SCOPED_TRACE(c.name);
    const auto file = dir / SettingsStore::kFileName;
    c.make(file);
    // Read before the open, since afterwards this name belongs to the new store.
    const std::string before = readFile(file);
    LogCapture log;
    SettingsStore s;
    EXPECT_TRUE(s.open(dir.path()));
    EXPECT_TRUE(s.isDurable());
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string())) << "no error line naming the file";
    EXPECT_TRUE(log.contains(LogLevel::Error, c.reason)) << "no reason '" << c.reason << "' in the log";
    // The text after "corrupt-" is chosen at run time, so the check stops at the fixed part of the
    // name.
    EXPECT_TRUE(log.contains(LogLevel::Error, "moved it aside to " + file.string() + ".corrupt-"));
    // Defaults, and the old bytes kept next to it.
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.getInt("volume", 5), 5);
    auto aside = filesStartingWith(dir.path(), "settings.sqlite.corrupt-");
    // An assertion that stops here, because the next line indexes the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(dir / aside[0]), before);
    // The new store works.
    s.setInt("volume", 3);
    ASSERT_TRUE(s.save());
    SettingsStore again;
    LogCapture log2;
    ASSERT_TRUE(again.open(dir.path()));
    EXPECT_TRUE(log2.entries().empty());
    EXPECT_EQ(again.getInt("volume"), 3);
}

// Takes the path of the file but opens its folder, as open() expects one. The store is closed on
// return, so callers can edit the file with SQL or as raw bytes without a live connection in the
// way.
void makeValidStore(const std::filesystem::path& file, int keys) {
    SettingsStore s;
    ASSERT_TRUE(s.open(file.parent_path()));
    for (int i = 0; i < keys; ++i) s.setString("key" + std::to_string(i), std::string(200, 'x'));
    ASSERT_TRUE(s.save());
}

const CorruptCase kCases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& f) {
         std::string junk;
         // Gives the same bytes on each run. They begin with 0 and 138 (7919 % 251), which is not
         // how a SQLite header starts.
         for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) % 251);
         writeFile(f, junk);
     },
     "not a database"},
    {"text file", [](const std::filesystem::path& f) { writeFile(f, "volume=3\nmusic=on\n"); }, "not a database"},
    {"database with another table",
     [](const std::filesystem::path& f) {
         ASSERT_EQ(execSql(f, "CREATE TABLE prefs(name TEXT, v INTEGER); INSERT INTO prefs VALUES('a', 1);"), "");
     },
     "wrong schema"},
    {"settings table with other columns",
     [](const std::filesystem::path& f) {
         ASSERT_EQ(execSql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version=1;"),
                   "");
     },
     "wrong schema"},
    {"our table plus a trigger",
     [](const std::filesystem::path& f) {
         makeValidStore(f, 1);
         // The table itself is still right, so the extra schema object alone must be enough to
         // reject the file. Accepted, this trigger would empty the table after each insert.
         ASSERT_EQ(execSql(f, "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END;"), "");
     },
     "wrong schema"},
    {"future schema version",
     [](const std::filesystem::path& f) {
         makeValidStore(f, 1);
         ASSERT_EQ(execSql(f, "PRAGMA user_version=2"), "");
     },
     "wrong schema: version 2"},
    {"value that does not match its kind",
     [](const std::filesystem::path& f) {
         makeValidStore(f, 1);
         ASSERT_EQ(execSql(f, "PRAGMA ignore_check_constraints=ON;"
                              "INSERT INTO settings VALUES('bad', 'int', 'text');"),
                   "");
     },
     "failed integrity check"},
    {"damaged pages",
     [](const std::filesystem::path& f) {
         makeValidStore(f, 300); // many pages
         std::string bytes = readFile(f);
         // Makes sure that the range overwritten below lies inside the file: 300 values of 200
         // characters are 60000 bytes, well above the 16384 required.
         ASSERT_GT(bytes.size(), 4u * 4096u);
         // Overwrites bytes 4196 to 12287, which is most of the second 4096-byte block and all of
         // the third. The first block, with the SQLite header, stays whole, so the file still
         // looks like a database and the damage has to be found further in.
         for (std::size_t i = 4096 + 100; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
         writeFile(f, bytes);
     },
     "unusable ("},
};

TEST(SettingsStore, CorruptStoresAreMovedAsideAndDefaultsUsed) {
    for (const CorruptCase& c : kCases) {
        TempDir dir;
        expectMovedAside(dir, c);
    }
}

// A journal or -wal file left behind would sit next to the new store under the name SQLite looks
// for, so it must move with the store it belongs to. The suffix stays at the end, so the three
// files can still be matched up.
TEST(SettingsStore, JournalFilesAreMovedAsideWithTheStore) {
    TempDir dir;
    const auto file = dir / SettingsStore::kFileName;
    writeFile(file, "not a database at all, but long enough to have a header........");
    writeFile(dir / "settings.sqlite-journal", "journal bytes");
    writeFile(dir / "settings.sqlite-wal", "wal bytes");
    LogCapture log;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    auto aside = filesStartingWith(dir.path(), "settings.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    // Relies on the first entry being the store itself, whose name is the prefix of the other two.
    EXPECT_EQ(readFile(dir / (aside[0] + "-journal")), "journal bytes");
    EXPECT_EQ(readFile(dir / (aside[0] + "-wal")), "wal bytes");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.sqlite-journal"));
    // A second corruption in the same second gets its own name.
    s.close();
    writeFile(file, "garbage again, garbage again, garbage again, garbage again.....");
    SettingsStore t;
    ASSERT_TRUE(t.open(dir.path()));
    // Three files from the first round plus one from the second. A reused name would have replaced
    // the earlier copy and left three.
    EXPECT_EQ(filesStartingWith(dir.path(), "settings.sqlite.corrupt-").size(), 4u);
}

TEST(SettingsStore, UnusableFolderKeepsWorkingInMemory) {
    TempDir dir;
    const auto notADir = dir / "file";
    // A regular file stands where the folder should be, so no store can be created below it.
    writeFile(notADir, "x");
    LogCapture log;
    SettingsStore s;
    EXPECT_FALSE(s.open(notADir));
    EXPECT_FALSE(s.isDurable());
    EXPECT_TRUE(log.contains(LogLevel::Error, "not durable"));
    s.setInt("a", 1);
    EXPECT_EQ(s.getInt("a"), 1);
    // Drops the message from open(), so the next check proves that save() logs one of its own.
    log.clear();
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(log.contains(LogLevel::Error, "not durable"));
    EXPECT_EQ(s.getInt("a"), 1);
}

TEST(SettingsStore, SaveBeforeOpenFails) {
    LogCapture log;
    SettingsStore s;
    s.setInt("a", 1);
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(log.contains(LogLevel::Error, "not durable"));
    // The failed save must not discard the change, which could still be written later.
    EXPECT_TRUE(s.hasPendingChanges());
}

// ---- save failures ----------------------------------------------------------

// Holds the file's write lock from another connection, as another process would.
class WriteLock {
public:
    // BEGIN IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the first
    // write and block nobody. The checks are EXPECT because gtest's ASSERT macros cannot be used
    // in a constructor.
    explicit WriteLock(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Ends the transaction, so saves can succeed again as soon as the object's scope closes.
    ~WriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(SettingsStore, FailedSaveKeepsValuesAndPendingChanges) {
    TempDir dir;
    const auto file = dir / SettingsStore::kFileName;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    // The lock is held for the whole inner block, so waiting longer could not help; a short
    // timeout keeps the two failing saves quick.
    s.setBusyTimeout(std::chrono::milliseconds(20));
    s.setInt("gone", 1);
    s.setInt("kept", 1);
    ASSERT_TRUE(s.save());

    // Leaves one deletion, one changed value and one new key pending, so the failure and the retry
    // cover all three.
    s.deleteKey("gone");
    s.setInt("kept", 2);
    s.setString("new", "n");
    {
        WriteLock lock(file);
        LogCapture log;
        EXPECT_FALSE(s.save());
        EXPECT_TRUE(log.contains(LogLevel::Error, "save failed"));
        EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(s.hasPendingChanges());
        EXPECT_EQ(s.getInt("kept"), 2);
        EXPECT_EQ(s.getString("new"), "n");
        EXPECT_FALSE(s.hasKey("gone"));
        s.setFloat("later", 0.5f); // still accepts changes
        EXPECT_FALSE(s.save());
    }
    {
        // Nothing of the failed saves reached the file.
        SettingsStore other;
        // Opened after the lock is released, and shows the state of the first save: "gone"
        // present, "kept" still 1, no "new".
        ASSERT_TRUE(other.open(dir.path()));
        EXPECT_EQ(other.getInt("gone"), 1);
        EXPECT_EQ(other.getInt("kept"), 1);
        EXPECT_FALSE(other.hasKey("new"));
    }
    EXPECT_TRUE(s.save()); // the retry writes everything pending
    EXPECT_FALSE(s.hasPendingChanges());
    SettingsStore other;
    ASSERT_TRUE(other.open(dir.path()));
    EXPECT_FALSE(other.hasKey("gone"));
    EXPECT_EQ(other.getInt("kept"), 2);
    EXPECT_EQ(other.getString("new"), "n");
    EXPECT_EQ(other.getFloat("later"), 0.5f);
}

// The pending deleteAll must survive the failed save along with the new key. If it were forgotten,
// the retry would add "c" and leave "a" and "b" in the file.
TEST(SettingsStore, FailedDeleteAllIsRetried) {
    TempDir dir;
    const auto file = dir / SettingsStore::kFileName;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    s.setBusyTimeout(std::chrono::milliseconds(20));
    s.setInt("a", 1);
    s.setInt("b", 2);
    ASSERT_TRUE(s.save());
    s.deleteAll();
    s.setInt("c", 3);
    {
        WriteLock lock(file);
        LogCapture log;
        EXPECT_FALSE(s.save());
    }
    EXPECT_TRUE(s.save());
    SettingsStore other;
    ASSERT_TRUE(other.open(dir.path()));
    EXPECT_EQ(other.keys(), (std::vector<std::string>{"c"}));
}

TEST(SettingsStore, KeysAreSortedAndEntriesTyped) {
    SettingsStore s;
    s.setString("zeta", "z");
    s.setInt("alpha", 1);
    s.setFloat("Mid", 2.0f);
    // The order is by byte value, not alphabetical: "M" is 77 and "a" is 97, so the capital comes
    // first.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"Mid", "alpha", "zeta"}));
    EXPECT_EQ(s.entry("alpha"), SettingsValue(std::int32_t{1}));
    EXPECT_EQ(s.entry("Mid"), SettingsValue(2.0f));
    EXPECT_EQ(s.entry("zeta"), SettingsValue(std::string("z")));
    EXPECT_FALSE(s.entry("nope"));
    EXPECT_EQ(engine::settingsTypeName(SettingsType::Int), "int");
    EXPECT_EQ(engine::settingsTypeName(SettingsType::Float), "float");
    EXPECT_EQ(engine::settingsTypeName(SettingsType::String), "string");
}

} // namespace
