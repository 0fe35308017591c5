// A child process saves in a loop; the parent SIGKILLs it at random moments and
// checks that the store always opens cleanly holding one complete save.

#include "engine/services/SettingsStore.h"

#include "engine/log/Log.h"
#include "support/SettingsTestUtil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using settings_test::TempDir;

namespace {

constexpr int kKeys = 200;
constexpr int kRounds = 40;

std::string keyName(int i) { return "key" + std::to_string(i); }

// Runs in the forked child: never returns.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int reportFd) {
    SettingsStore s;
    // Each failure has its own exit code: 3 for open, 4 for save, 5 for the report. _exit skips
    // the exit handlers and stream buffers inherited from the parent.
    if (!s.open(dir)) _exit(3);
    // Carries on from the stored counter, so numbers keep rising across rounds and the parent can
    // expect the next one.
    std::int32_t counter = s.getInt("counter");
    for (;;) {
        ++counter;
        s.setInt("counter", counter);
        for (int i = 0; i < kKeys; ++i) {
            // Every other key as text too, so that rows change size.
            if (i % 2) s.setInt(keyName(i), counter);
            else s.setString(keyName(i), std::to_string(counter) + std::string(counter % 50, '.'));
        }
        if (!s.save()) _exit(4);
        // Reported only after save() succeeded, so every value in the pipe is a finished save. A
        // kill between the two leaves the store one ahead of the reports.
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(5);
        // Now and then close and reopen, so that kills also land in the
        // checkpoint at close and in the recovery and checks at open.
        if (counter % 4 == 0) {
            s.close();
            if (!s.open(dir)) _exit(3);
        }
    }
}

// Gives the counter a key was written with, -1 for a missing odd key, or -2 for text that does not
// fit. For counter 53 an even key holds "53...": atoi reads 53, 53 % 50 asks for three dots, and
// the text matches. With two dots it would be -2.
std::int32_t valueOf(const SettingsStore& s, int i) {
    if (i % 2) return s.getInt(keyName(i), -1);
    std::string text = s.getString(keyName(i));
    std::int32_t v = std::atoi(text.c_str());
    if (text != std::to_string(v) + std::string(v % 50, '.')) return -2;
    return v;
}

TEST(SettingsStoreCrash, KilledAtRandomMomentsKeepsTheLastCompleteSave) {
    std::uint32_t seed = std::random_device{}();
    // A given seed repeats the sleep times, but where in its work the child is hit still depends
    // on scheduling.
    if (const char* env = std::getenv("DESKBOUND_CRASH_SEED")) seed = static_cast<std::uint32_t>(std::stoul(env));
    std::printf("crash test seed: %u (set DESKBOUND_CRASH_SEED to repeat)\n", seed);
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> sleepUs(0, 30000);

    TempDir dir;
    std::int32_t committed = 0; // the counter every key held at the last check
    int roundsWithSaves = 0;
    int landedUnreported = 0; // kills between a commit and its report
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Empties the output buffers before the fork, so the child does not inherit a copy of
        // unwritten text.
        std::fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            saveForever(dir.path(), fds[1]);
        }
        // Without this the parent would itself keep the pipe's write end open, and the read loop
        // below would block instead of reaching the end.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(sleepUs(rng)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that exited by itself but was not yet waited for still accepts the signal, so
        // its exit code surfaces here and not at kill().
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself with status " << status;

        // Starts at the last checked counter. With 7 committed, the reports must run 8, 9 and so
        // on; after 9 the store may hold 9 or 10.
        std::int32_t reported = committed;
        int reports = 0;
        std::int32_t value;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            EXPECT_EQ(value, reported + 1) << "saves are reported in order";
            reported = value;
            ++reports;
        }
        close(fds[0]);
        if (reports > 0) ++roundsWithSaves;

        // Set up before the store opens, so that anything logged during recovery is caught.
        LogCapture log;
        {
            SettingsStore s;
            ASSERT_TRUE(s.open(dir.path()));
            ASSERT_TRUE(log.entries().empty()) << "opening after the kill logged: " << log.entries()[0].message;
            // Allowed only while no save has ever landed: `reported` starts at `committed`, so it
            // is 0 only if earlier rounds left nothing either.
            if (!s.hasKey("counter")) {
                ASSERT_EQ(reported, 0) << "a reported save is missing";
                ASSERT_EQ(s.size(), 0u) << "keys without a counter";
                continue;
            }
            const std::int32_t counter = s.getInt("counter");
            ASSERT_TRUE(counter == reported || counter == reported + 1)
                << "store holds " << counter << ", last reported save " << reported;
            ASSERT_EQ(s.size(), static_cast<std::size_t>(kKeys + 1));
            for (int i = 0; i < kKeys; ++i) {
                // One key with a different counter would mean that a save was applied in part.
                ASSERT_EQ(valueOf(s, i), counter) << keyName(i) << " belongs to another save";
            }
            if (counter == reported + 1) ++landedUnreported;
            // Takes the stored counter, not the reported one, because the next child continues
            // from what the store holds.
            committed = counter;
        }
    }
    std::printf("crash test: %d of %d rounds saved before the kill, %d killed between commit and report; "
                "last counter %d\n",
                roundsWithSaves, kRounds, landedUnreported, committed);
    EXPECT_GT(roundsWithSaves, 0) << "the child never got to save: the test proves nothing";
}

} // namespace
