// A code lock's hint over the wire: the room played by its hints up to the
// hint at the lock's opener, the hint inside the lock points the hand at the
// slot to change (A3's frame keypad: the slot to turn; I3's padlock, in its
// hint mode: the key to press), a tap where it points moves the step on, the
// hand
// follows from slot to slot and, followed to its end, the lock opens and its
// task completes. Every other lock is met by WireHintsEveryRoomTest.
#include "WireHintFollower.h"
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LockHint {
    const char* room;                  // "I3"
    const char* trigger;               // the room object that opens the lock's close-up
    const char* event;                 // the condition kind the hint names
    std::vector<const char*> before;   // keys pressed while the hand shows, before it is followed
    std::vector<const char*> pointed;  // the slots the hand then points at, in order
};

void PrintTo(const LockHint& r, std::ostream* out) { *out << "Room " << r.room << " " << r.trigger; }

class WireHintsLockSlots : public ::testing::TestWithParam<LockHint> {};

TEST_P(WireHintsLockSlots, TheHandPointsAtEachSlotToChangeUntilTheLockOpens) {
    const LockHint& row = GetParam();
    e2e::HintPlayerGame player;
    ASSERT_TRUE(player.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *player.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, std::string("Room ") + row.room, e2e::idOf(row.trigger)));
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // the "settled" wait reads the game's readiness
    std::vector<std::string> expected;
    for (const char* slot : row.pointed) expected.push_back(e2e::idOf(slot));

    // The room's earlier steps by their hints, up to the hint at the lock's opener.
    const e2e::HintRun before = e2e::followHints(client, 40, e2e::idOf(row.trigger));
    ASSERT_TRUE(before.stopped) << "the hints never led to the lock: " << ::testing::PrintToString(before);
    // Tapped as hinted, the close-up opens and the hint goes on inside the lock.
    client.Tap(e2e::idOf(row.trigger));
    ASSERT_NO_THROW(client.WaitForObject(e2e::kCloseButton, 4000)) << "the close-up did not open";
    for (int waited = 0; waited < 4000 && !e2e::pointsAtLockSlot(client); waited += 100) client.Wait(100);
    if (!e2e::pointsAtLockSlot(client)) {
        // Asked for inside the close-up, where its first step is no mini-game.
        client.Tap("HudHelpButton");
        ASSERT_FALSE(e2e::firstToShow(client, {"HelpHintButton"}, 3000).empty()) << "the help dialog offers no hint";
        client.Wait(300);
        client.Tap("HelpHintButton");
        for (int waited = 0; waited < 3000 && !e2e::pointsAtLockSlot(client); waited += 100) client.Wait(100);
    }
    EXPECT_EQ(client.CallMethod("TestGameAdapter", "GetHintTargetEvent"), row.event);
    for (const char* key : row.before) {
        client.Tap(e2e::idOf(key));
        (void)e2e::errorCodeOf([&] { client.WaitForCondition("settled", 3000); });
        client.Wait(150);
    }

    // Tap where the hand points, as long as it points into the lock.
    std::vector<std::string> pointed;
    for (int taps = 0; taps < 150 && e2e::pointsAtLockSlot(client); ++taps) {
        const std::vector<std::string> hint = e2e::hintWords(client.CallMethod("TestGameAdapter", "GetHintTarget"));
        ASSERT_EQ(hint.size(), 2u) << "a slot without a test id: " << ::testing::PrintToString(hint);
        std::string own = hint[1];
        for (const std::string& slot : expected)
            if (e2e::isIdOf(hint[1], slot)) own = slot;
        if (pointed.empty() || pointed.back() != own) pointed.push_back(own);
        const std::optional<std::string> done = e2e::actOnPointedHint(client, hint);
        ASSERT_TRUE(done && done->empty()) << (done ? *done : "not a pointed hint");
        (void)e2e::errorCodeOf([&] { client.WaitForCondition("settled", 3000); });
        client.Wait(150);
    }
    EXPECT_FALSE(e2e::pointsAtLockSlot(client)) << "the hand still points into the lock";
    EXPECT_EQ(pointed, expected) << "the hand moves on to each slot the code still needs";
    EXPECT_NO_THROW(client.WaitForObject(e2e::idOf(std::string(row.trigger) + "Open"), 5000))
        << "the lock did not open: its task is not done";
    EXPECT_EQ(player.stop(), 0) << "the game ended badly";
}

INSTANTIATE_TEST_SUITE_P(
    Locks, WireHintsLockSlots,
    ::testing::Values(
        // code 2031 on slots that start on 0: slot 1 is right already
        LockHint{"A3", "WallFrame", "CompleteKeypad", {},
                 {"CodeFrameKeypadSlot0", "CodeFrameKeypadSlot2", "CodeFrameKeypadSlot3"}},
        // code 27182 judged on the last five presses; in the hint's mode a key off
        // the code is not taken and each key on it is marked, so the hand moves on
        LockHint{"I3", "Chest", "CompleteMiniGame", {"PadlockKey9", "PadlockKey2", "PadlockKey7"},
                 {"PadlockKey1", "PadlockKey8", "PadlockKey2"}}),
    [](const ::testing::TestParamInfo<LockHint>& p) { return std::string(p.param.room); });

} // namespace
