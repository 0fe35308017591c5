// Rooms C1 and E1 played from their start to their finish over the test
// protocol, with a player for the typewriter (its word typed key by key) and
// for the clock face (looked at, one ring turned) besides the shared ones.
#include "WireRoomPlay.h"

#include "game/puzzles/typewriter/TypewriterMinigame.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each letter of the word by its left and its right key; the carriage moves
// on by itself after each right letter.
void playTypewriter(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "TypewriterMinigame");
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    std::vector<std::string> keys;
    for (const Json& key : fields.at("buttons")) keys.push_back(ids.at(key.at("ref").get<int>()));
    ASSERT_EQ(keys.size(), 10u);
    for (int letter : fields.at("finalLettersList")) {
        int left = -1, right = -1;
        for (int l = 0; l < 5; ++l)
            for (int r = 0; r < 5; ++r)
                if (game::TypewriterMinigame::LetterOf(l, r) == letter) left = l, right = r;
        ASSERT_GE(left, 0) << "no keys make letter " << letter;
        EXPECT_NO_THROW(client.Tap(keys[static_cast<size_t>(left)]));
        EXPECT_NO_THROW(client.Tap(keys[static_cast<size_t>(5 + right)]));
        client.Wait(1000); // written, checked, the carriage moved on
    }
}

// Looking at the clock does its task; a ring is turned a little on the way.
void playClock(Client& client, const Json& puzzle, const std::string&) {
    for (const Json* ring : e2e::partsOf(puzzle, "WindowRing")) {
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*ring)));
        break;
    }
}

const e2e::CloseUpPlayer kPlayers[] = {{"TypewriterMinigame", playTypewriter}, {"ClockRingsMinigame", playClock}};

class WireRoomPuzzlesC1E1 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesC1E1, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesC1E1,
    ::testing::Values(PlayedRoom{"C1", {{"Clock", "ClockKeypad"}, {"WallClock", "ClockFace"},
                                        {"TypewriterDesk", "Typewriter"}}},
                      PlayedRoom{"E1", {{"GuitarCase", "Guitar"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
