// Faults injected for real in forked children: too few descriptors, a file
// size limit (a full disk), a read-only folder, and eight processes opening
// one new folder at once. A store that is not corrupt is never moved aside.

#include "engine/services/SettingsStore.h"

#include "engine/log/Log.h"
#include "support/ChildProcess.h"
#include "support/ReadOnlyFolder.h"
#include "support/SettingsTestUtil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

using engine::LogCapture;
using engine::SettingsStore;
using settings_test::filesStartingWith;
using settings_test::TempDir;
using test_support::ChildResult;
using test_support::kChildCannotSetUp;
using test_support::runInChild;

namespace {

using Opened = SettingsStore::Opened;

constexpr int kKeys = 20;

void fillStore(const std::filesystem::path& dir) {
    SettingsStore s;
    ASSERT_TRUE(s.open(dir));
    for (int i = 0; i < kKeys; ++i) s.setInt("key" + std::to_string(i), i * 11);
    s.setString("name", "kept");
    ASSERT_TRUE(s.save());
}

bool holdsAllValues(const SettingsStore& s) {
    for (int i = 0; i < kKeys; ++i) {
        if (s.getInt("key" + std::to_string(i), -1) != i * 11) return false;
    }
    return s.getString("name") == "kept" && s.size() == kKeys + 1;
}

void expectKeptWithItsValues(const std::filesystem::path& dir) {
    EXPECT_TRUE(filesStartingWith(dir, "settings.sqlite.corrupt-").empty()) << "a good store was moved aside";
    LogCapture log;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir));
    EXPECT_TRUE(log.entries().empty()) << log.entries()[0].message;
    EXPECT_TRUE(holdsAllValues(s)) << "the store lost values";
}

const char* openedName(Opened o) {
    switch (o) {
    case Opened::Nothing: return "nothing";
    case Opened::Loaded: return "loaded";
    case Opened::ReadOnly: return "read-only";
    case Opened::SetAside: return "set aside";
    case Opened::Unreadable: return "unreadable";
    }
    return "?";
}

// What a child saw: "<opened> <durable> <values> <save>", e.g. "loaded 1 1 1".
std::string openAndTrySave(const std::filesystem::path& dir) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    SettingsStore s;
    const bool durable = s.open(dir);
    const bool values = holdsAllValues(s);
    s.setInt("added", 1);
    const bool saved = s.save();
    return std::string(openedName(s.opened())) + " " + (durable ? "1" : "0") + " " + (values ? "1" : "0") + " " +
           (saved ? "1" : "0");
}

// The lowest descriptor that is free now: a limit there lets no file open.
rlim_t lowestFreeDescriptor() {
    const int fd = dup(0);
    if (fd >= 0) close(fd);
    return static_cast<rlim_t>(fd);
}

struct OpenFault {
    std::string name;
    std::function<bool()> inject; // in the child, right before the open
};

std::vector<OpenFault> openFaults() {
    std::vector<OpenFault> faults;
    // From no descriptor at all to enough for the file but not its -wal and -shm.
    for (rlim_t extra = 0; extra < 4; ++extra) {
        faults.push_back({"descriptor limit +" + std::to_string(extra), [extra] {
                              const rlim_t limit = lowestFreeDescriptor() + extra;
                              const rlimit r{limit, limit};
                              return setrlimit(RLIMIT_NOFILE, &r) == 0;
                          }});
    }
    // A full disk: no file may grow.
    faults.push_back({"file size limit 0", [] {
                          std::signal(SIGXFSZ, SIG_IGN);
                          const rlimit r{0, 0};
                          return setrlimit(RLIMIT_FSIZE, &r) == 0;
                      }});
    return faults;
}

TEST(SettingsStoreFaults, AStoreThatCannotBeOpenedNowIsKeptWithItsValues) {
    int notDurable = 0;
    for (const OpenFault& fault : openFaults()) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        fillStore(dir.path());
        ChildResult r = runInChild([&](std::string& out) {
            // A first log line while descriptors are free: UBSan's type check
            // of the log's stream needs one the first time.
            engine::Log::info("test", "injecting " + fault.name);
            if (!fault.inject()) return kChildCannotSetUp;
            out = openAndTrySave(dir.path());
            return 0;
        });
        ASSERT_EQ(r.status, 0) << r.output;
        std::printf("%s: %s\n", fault.name.c_str(), r.output.c_str());
        if (r.output.rfind("loaded", 0) == 0) {
            EXPECT_EQ(r.output, "loaded 1 1 1");
        } else {
            ++notDurable;
            // Read-only with every value, or nothing read at all; a save is
            // never reported as done.
            EXPECT_TRUE(r.output == "read-only 0 1 0" || r.output == "unreadable 0 0 0") << r.output;
        }
        expectKeptWithItsValues(dir.path());
    }
    EXPECT_GT(notDurable, 0) << "no fault kept the store from opening: the test proves nothing";
}

struct ReadOnlyCase {
    const char* name;
    bool liveWal;  // another connection holds saves in the -wal file
    bool noStore;  // a fresh folder
};

TEST(SettingsStoreFaults, AStoreInAReadOnlyFolderIsReadButNotWritten) {
    const ReadOnlyCase cases[] = {
        {"closed cleanly", false, false},
        {"saves still in the -wal of a running game", true, false},
        {"no store yet", false, true},
    };
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir top;
        const std::filesystem::path dir = top / "data";
        std::filesystem::create_directories(dir);
        std::optional<SettingsStore> running;
        if (!c.noStore) fillStore(dir);
        if (c.liveWal) {
            running.emplace();
            ASSERT_TRUE(running->open(dir));
            running->setString("name", "changed");
            ASSERT_TRUE(running->save());
            running->setString("name", "kept"); // the newest value lives in the -wal only
            ASSERT_TRUE(running->save());
            ASSERT_TRUE(std::filesystem::exists(dir / "settings.sqlite-wal"));
        }
        ChildResult r = runInChild([&](std::string& out) {
            const std::string why = test_support::makeFolderReadOnly(dir, top.path());
            if (!why.empty()) {
                out = why;
                return kChildCannotSetUp;
            }
            out = openAndTrySave(dir);
            return 0;
        });
        test_support::restoreWritable(dir);
        if (r.status == kChildCannotSetUp) GTEST_SKIP() << "cannot make a folder read-only here: " << r.output;
        ASSERT_EQ(r.status, 0) << r.output;
        running.reset();
        if (c.noStore) {
            EXPECT_EQ(r.output, "unreadable 0 0 0");
            EXPECT_FALSE(std::filesystem::exists(dir / "settings.sqlite"));
        } else {
            EXPECT_EQ(r.output, "read-only 0 1 0");
            expectKeptWithItsValues(dir);
        }
    }
}

// Eight processes open one new folder at the same moment and each saves its
// own key; every key whose save returned true must be there, and none of the
// processes may take the store another has just created for corrupt.
TEST(SettingsStoreFaults, EightProcessesOpeningANewFolderAtOnceKeepEveryKey) {
    constexpr int kRounds = 30;
    constexpr int kProcesses = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::fflush(nullptr);
        std::vector<pid_t> children;
        for (int i = 0; i < kProcesses; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(gate[1]);
                char c;
                (void)!read(gate[0], &c, 1); // returns once the parent closes the gate
                engine::Log::setStderrLevel(engine::LogLevel::Error);
                SettingsStore s;
                if (!s.open(dir.path())) _exit(1);
                s.setInt("proc" + std::to_string(i), i);
                _exit(s.save() ? 0 : 2);
            }
            children.push_back(pid);
        }
        close(gate[0]);
        close(gate[1]); // all start now
        std::vector<bool> saved(kProcesses, false);
        for (int i = 0; i < kProcesses; ++i) {
            int status = 0;
            const pid_t pid = children[static_cast<std::size_t>(i)];
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            const int code = test_support::exitStatus(status);
            EXPECT_EQ(code, 0) << "process " << i << " could not " << (code == 1 ? "open" : "save");
            saved[static_cast<std::size_t>(i)] = code == 0;
        }
        EXPECT_TRUE(filesStartingWith(dir.path(), "settings.sqlite.corrupt-").empty())
            << "a process moved aside the store the others had just written";
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        for (int i = 0; i < kProcesses; ++i) {
            if (saved[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(s.getInt("proc" + std::to_string(i), -1), i) << "key of process " << i << " lost";
            }
        }
        if (HasFailure()) break;
    }
}

} // namespace
