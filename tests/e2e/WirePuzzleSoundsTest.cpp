// The puzzles and locks of rooms that once played nothing are heard over the
// test protocol: the driver opens a lock's close-up, plays it with its player
// and reads back from the game's sound manager the sound that the room's
// package answers the lock's reaction with.
#include "WireRoom.h"
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HeardLock {
    std::string room;
    e2e::CloseUp closeUp;
    std::string reaction; // what its controller raises as it is played
};

void PrintTo(const HeardLock& h, std::ostream* out) { *out << "Room " << h.room << " " << h.closeUp.object; }

// The sound a PlaySound entry of the package plays for `reaction`, "" when none does.
std::string soundFor(const e2e::Json& node, const std::string& reaction) {
    if (node.is_object()) {
        if (node.value("reactionType", "") == "PlaySound" && node.value("reactionId", "") == reaction)
            return node.value("soundItem", "");
        for (const auto& [key, value] : node.items())
            if (std::string s = soundFor(value, reaction); !s.empty()) return s;
    } else if (node.is_array()) {
        for (const e2e::Json& value : node)
            if (std::string s = soundFor(value, reaction); !s.empty()) return s;
    }
    return {};
}

bool contains(const std::string& list, const std::string& name) {
    return ("," + list + ",").find("," + name + ",") != std::string::npos;
}

class WirePuzzleSounds : public testing::TestWithParam<HeardLock> {};

TEST_P(WirePuzzleSounds, PlayingTheLockPlaysTheSoundItsRoomAnswersItsReactionWith) {
    const HeardLock& h = GetParam();
    const e2e::Json closeUps = e2e::closeUpsOf(h.room);
    ASSERT_FALSE(closeUps.is_null()) << "the room's close-ups are missing";
    const std::string sound = soundFor(closeUps, h.reaction);
    ASSERT_FALSE(sound.empty()) << "nothing in the room answers " << h.reaction;

    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    auto& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room " + h.room, e2e::idOf(h.closeUp.trigger)));
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister");
    client.CallMethod("TestGameAdapter", "ClearPlayedSounds");
    EXPECT_FALSE(contains(client.CallMethod("TestGameAdapter", "GetPlayedSounds"), sound)) << "heard before it was played";

    ASSERT_NO_FATAL_FAILURE(e2e::playCloseUp(client, closeUps, h.closeUp));
    std::string played;
    for (int i = 0; i < 50 && !contains(played, sound); ++i) {
        played = client.CallMethod("TestGameAdapter", "GetPlayedSounds");
        if (!contains(played, sound)) client.Wait(100);
    }
    EXPECT_TRUE(contains(played, sound)) << sound << " was not played; played: " << played;
    EXPECT_EQ(wire.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(SilentOnceRooms, WirePuzzleSounds,
                         testing::Values(HeardLock{"H3", {"Safe", "SafeKeypad"}, "PieceRelease"},
                                         HeardLock{"P4", {"Cupboard", "CupboardKeypad"}, "keypadClick"}),
                         [](const testing::TestParamInfo<HeardLock>& param) { return "Room" + param.param.room; });

} // namespace
