// The SQLite document store under faults of its file: a full disk (through a
// SQLite file system that refuses writes), eight processes opening one new
// store at once, and corrupt files. Only a corrupt file is ever set aside, and
// every write that was acknowledged is there afterwards.
#include "PlatformTestUtil.h"

#include "platform/docstore/SqliteDocumentStore.h"
#include "support/FullDiskVfs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

extern char** environ;

using namespace platform_test;
using platform::SqliteDocumentStore;
using platform::StoreStatus;

namespace {

std::vector<std::string> asideCopies(const fs::path& dir, const std::string& storeName) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = storeName + ".corrupt";
        if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class DocumentStoreSqliteFaultTest : public PlatformFixture {
protected:
    fs::path storeFile() const { return dataDir() / "documents.sqlite3"; }

    StoreStatus write(platform::DocumentStore& store, const std::string& path, std::int64_t value) {
        std::optional<StoreStatus> status;
        store.set(path, {{"Value", value}}, platform::WriteMode::Replace, platform::Precondition::none(),
                  [&](StoreStatus s) { status = s; });
        frames();
        return status.value_or(StoreStatus::BadPath);
    }
    platform::StoreResult<std::optional<platform::StoredDocument>> read(platform::DocumentStore& store,
                                                                        const std::string& path) {
        std::optional<platform::StoreResult<std::optional<platform::StoredDocument>>> result;
        store.get(path, [&](auto r) { result = std::move(r); });
        frames();
        return result.value_or(platform::StoreResult<std::optional<platform::StoredDocument>>{});
    }
    platform::StoreResult<std::int64_t> count(platform::DocumentStore& store, const std::string& collection) {
        std::optional<platform::StoreResult<std::int64_t>> result;
        store.count(collection, [&](auto r) { result = r; });
        frames();
        return result.value_or(platform::StoreResult<std::int64_t>{});
    }
    // How many of `paths` the store holds with the value written.
    int readable(platform::DocumentStore& store, const std::vector<std::string>& paths) {
        int found = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            auto doc = read(store, paths[i]);
            if (doc.ok() && doc.value && doc.value->fields["Value"] == platform::FieldValue{std::int64_t(i)}) ++found;
        }
        return found;
    }
};

// The disk fills twice. The first time 21 documents were acknowledged, the
// second time 40: each time all of them are read back once there is space
// again, nothing was set aside, and every write during the full disk failed.
TEST_F(DocumentStoreSqliteFaultTest, AFullDiskKeepsEveryAcknowledgedDocument) {
    test_support::FullDiskVfs disk;
    ASSERT_TRUE(disk.registered());
    const int acknowledgedBefore[] = {21, 40};
    std::vector<std::string> acknowledged;
    for (const int target : acknowledgedBefore) {
        SCOPED_TRACE("full disk with " + std::to_string(target) + " documents acknowledged");
        {
            SqliteDocumentStore store(storeFile(), "alice");
            ASSERT_TRUE(store.isOpen());
            while (static_cast<int>(acknowledged.size()) < target) {
                const std::string path = "events/doc" + std::to_string(acknowledged.size());
                ASSERT_EQ(write(store, path, static_cast<std::int64_t>(acknowledged.size())), StoreStatus::Ok);
                acknowledged.push_back(path);
            }
            disk.setFull(true);
            const int refused = disk.refused();
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(write(store, "events/late" + std::to_string(i), i), StoreStatus::Unavailable)
                    << "a write on a full disk was acknowledged";
            }
            EXPECT_GT(disk.refused(), refused) << "the full disk refused nothing: the test proves nothing";
        } // closed on the full disk: the -wal cannot be written back into the file
        ASSERT_TRUE(fs::exists(storeFile().string() + "-wal")) << "the -wal holding the documents is gone";

        // Opened again while the disk is still full: every call fails, none
        // says a document is absent, and the file is kept.
        SqliteDocumentStore again(storeFile(), "alice");
        EXPECT_EQ(write(again, "events/late", 0), StoreStatus::Unavailable);
        const auto during = read(again, acknowledged.front());
        EXPECT_TRUE(!during.ok() || during.value) << "a kept document read as absent";
        EXPECT_TRUE(asideCopies(dataDir(), "documents.sqlite3").empty()) << "a healthy store was set aside";
        EXPECT_TRUE(fs::exists(storeFile().string() + "-wal"));

        // Space again: the same store object opens at its next call.
        disk.setFull(false);
        EXPECT_EQ(count(again, "events").value, target);
        EXPECT_EQ(readable(again, acknowledged), target) << "acknowledged documents were lost";
        EXPECT_FALSE(read(again, "events/late").value) << "a refused write was kept";
        EXPECT_TRUE(again.isOpen());
    }
    SqliteDocumentStore last(storeFile(), "alice");
    EXPECT_EQ(readable(last, acknowledged), 40);
    EXPECT_TRUE(asideCopies(dataDir(), "documents.sqlite3").empty());
}

namespace {

// Another process's connection to the store, holding a lock until it goes.
class HeldLock {
public:
    HeldLock(const fs::path& file, const std::vector<const char*>& sql) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        for (const char* statement : sql) {
            char* error = nullptr;
            EXPECT_EQ(sqlite3_exec(db_, statement, nullptr, nullptr, &error), SQLITE_OK) << statement << ": " << error;
            sqlite3_free(error);
        }
    }
    ~HeldLock() { sqlite3_close(db_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

struct BusyCase {
    const char* name;
    std::vector<const char*> beforeLock; // run on the store once it holds its documents
    std::vector<const char*> lock;       // what the other connection holds
};

} // namespace

// A store whose lock another connection holds past the busy timeout: its
// calls fail, the file is kept with its 12 documents, and once the lock goes
// the same store opens at its next call and reads all 12.
TEST_F(DocumentStoreSqliteFaultTest, AStoreLockedPastTheTimeoutIsKeptAndOpensAtALaterCall) {
    const BusyCase cases[] = {
        {"held in exclusive locking mode", {}, {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"}},
        {"read while its journal mode is to change", {"PRAGMA journal_mode=DELETE"},
         {"BEGIN", "SELECT count(*) FROM documents"}},
    };
    constexpr int kDocuments = 12;
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = tmp.path() / c.name / "documents.sqlite3";
        std::vector<std::string> paths;
        {
            SqliteDocumentStore store(file, "alice");
            for (int i = 0; i < kDocuments; ++i) {
                paths.push_back("events/doc" + std::to_string(i));
                ASSERT_EQ(write(store, paths.back(), i), StoreStatus::Ok);
            }
        }
        if (!c.beforeLock.empty()) HeldLock changed(file, c.beforeLock);
        std::optional<HeldLock> other;
        other.emplace(file, c.lock);
        log.clear();
        SqliteDocumentStore store(file, "alice", {}, std::chrono::milliseconds(50));
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(write(store, "events/late", 1), StoreStatus::Unavailable);
        EXPECT_EQ(read(store, paths.front()).status, StoreStatus::Unavailable) << "a kept document read as absent";
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot be opened now"));
        EXPECT_TRUE(asideCopies(file.parent_path(), "documents.sqlite3").empty()) << "a locked store was set aside";

        other.reset();
        EXPECT_EQ(readable(store, paths), kDocuments) << "the store did not open at a later call, or lost documents";
        EXPECT_EQ(write(store, "events/late", 1), StoreStatus::Ok);
        EXPECT_TRUE(asideCopies(file.parent_path(), "documents.sqlite3").empty());
    }
}

namespace {

struct Writer {
    pid_t pid = -1;
    int gate = -1;   // the writer's standard input: it starts when this closes
    int output = -1; // its standard output
};

Writer startWriter(const fs::path& file, const std::string& owner, int documents) {
    Writer w;
    int in[2], out[2];
    if (pipe(in) != 0) return w;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return w;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string exe = test_support::testPath("docstore_sqlite_writer");
    const std::string fileArg = file.string(), countArg = std::to_string(documents);
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(fileArg.c_str()),
                    const_cast<char*>(owner.c_str()), const_cast<char*>(countArg.c_str()), nullptr};
    if (posix_spawn(&w.pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) w.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    w.gate = in[1];
    w.output = out[0];
    return w;
}

// What the writer printed, and its exit code.
std::pair<std::string, int> finish(Writer& w) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(w.output, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(w.output);
    int status = 0;
    const int code = waitpid(w.pid, &status, 0) == w.pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {text, code};
}

} // namespace

// Eight processes open one new store at the same moment and write 5
// documents each, 50 times over: 2000 acknowledged writes, all read back,
// and no store set aside.
TEST_F(DocumentStoreSqliteFaultTest, EightProcessesOpeningANewStoreKeepEveryAcknowledgedWrite) {
    constexpr int kRounds = 50;
    constexpr int kProcesses = 8;
    constexpr int kDocuments = 5;
    int acknowledgedTotal = 0;
    int readBackTotal = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path dir = tmp.path() / ("round" + std::to_string(round));
        const fs::path file = dir / "documents.sqlite3";
        std::vector<Writer> writers;
        for (int i = 0; i < kProcesses; ++i) {
            writers.push_back(startWriter(file, "p" + std::to_string(i), kDocuments));
            ASSERT_GT(writers.back().pid, 0) << "cannot start the writer";
        }
        for (Writer& w : writers) close(w.gate); // all start now
        std::vector<std::string> acknowledged;
        for (int i = 0; i < kProcesses; ++i) {
            auto [printed, code] = finish(writers[static_cast<std::size_t>(i)]);
            EXPECT_EQ(code, 0) << "writer " << i << " had a write refused";
            std::istringstream lines(printed);
            for (std::string line; std::getline(lines, line);) acknowledged.push_back(line);
        }
        EXPECT_TRUE(asideCopies(dir, "documents.sqlite3").empty()) << "a process set aside the new store";
        SqliteDocumentStore store(file, "reader");
        ASSERT_TRUE(store.isOpen());
        int found = 0;
        for (const std::string& path : acknowledged) {
            auto doc = read(store, path);
            if (doc.ok() && doc.value) ++found;
        }
        EXPECT_EQ(found, static_cast<int>(acknowledged.size())) << "acknowledged writes were lost";
        EXPECT_EQ(count(store, "crowd").value, static_cast<std::int64_t>(acknowledged.size()));
        acknowledgedTotal += static_cast<int>(acknowledged.size());
        readBackTotal += found;
        if (HasFailure()) break;
    }
    EXPECT_EQ(acknowledgedTotal, kRounds * kProcesses * kDocuments);
    EXPECT_EQ(readBackTotal, acknowledgedTotal);
}

namespace {

struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& file); // turns a good store into a corrupt one
    const char* reason;                 // in the log line
    bool companions;                    // a -wal and a -shm lie beside it, to go along
};

std::string garbage(int seed) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + seed) % 251);
    return bytes;
}

const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const fs::path& file) { ASSERT_TRUE(engine::writeFileAtomic(file, garbage(1))); },
     "not a database", true},
    {"damaged pages",
     [](const fs::path& file) {
         std::string bytes = engine::readFile(file).value_or("");
         ASSERT_GT(bytes.size(), 6u * 4096u);
         for (std::size_t i = 4096 + 100; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
         ASSERT_TRUE(engine::writeFileAtomic(file, bytes));
     },
     "malformed", false},
};

} // namespace

// A corrupt store is set aside under a name of its own, with the -wal and
// -shm beside it; a second corrupt store beside the first copy keeps both.
TEST_F(DocumentStoreSqliteFaultTest, ACorruptStoreIsSetAsideUnderANewNameEachTime) {
    for (const CorruptCase& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = tmp.path() / c.name;
        const fs::path file = dir / "documents.sqlite3";
        std::vector<std::string> copies; // the bytes of each corrupt file, in order
        for (int episode = 0; episode < 2; ++episode) {
            {
                SqliteDocumentStore good(file, "alice");
                ASSERT_TRUE(good.isOpen());
                for (int i = 0; i < 400; ++i)
                    ASSERT_EQ(write(good, "events/doc" + std::to_string(i), i), StoreStatus::Ok);
            }
            c.make(file);
            copies.push_back(engine::readFile(file).value_or(""));
            const std::string wal = "wal of episode " + std::to_string(episode);
            const std::string shm = "shm of episode " + std::to_string(episode);
            if (c.companions) {
                ASSERT_TRUE(engine::writeFileAtomic(file.string() + "-wal", wal));
                ASSERT_TRUE(engine::writeFileAtomic(file.string() + "-shm", shm));
            }
            log.clear();

            SqliteDocumentStore store(file, "alice");
            EXPECT_TRUE(store.isOpen());
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reason)) << "no reason in the log";
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "is kept as documents.sqlite3.corrupt-"));
            const std::vector<std::string> aside = asideCopies(dir, "documents.sqlite3");
            ASSERT_EQ(aside.size(), copies.size()) << "an earlier copy was replaced";
            // Names sort by time, and a copy made in the same second gets "-1".
            for (std::size_t i = 0; i < aside.size(); ++i) EXPECT_EQ(engine::readFile(dir / aside[i]), copies[i]);
            if (c.companions) {
                EXPECT_EQ(engine::readFile(dir / (aside.back() + "-wal")), wal);
                EXPECT_EQ(engine::readFile(dir / (aside.back() + "-shm")), shm);
            }
            EXPECT_EQ(count(store, "events").value, 0) << "the new store starts empty";
            EXPECT_EQ(write(store, "events/new", 1), StoreStatus::Ok);
        }
    }
}
