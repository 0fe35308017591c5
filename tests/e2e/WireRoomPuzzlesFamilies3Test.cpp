// Rooms O1 to O3, whose puzzles and scene scripts are all built, each played
// from its start to its finish over the test protocol, with a player for the
// lamp circles' sequences in turn.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each sequence watched (its lead-in and a pulse per entry), then pressed; the
// next one plays as soon as one is pressed whole.
void playCircles(Client& client, const Json& puzzle, const std::string& mark) {
    std::vector<std::string> buttons;
    for (const Json* b : e2e::partsOf(puzzle, "SequenceButton")) buttons.push_back(e2e::testIdOf(*b));
    for (const Json& sequence : e2e::fieldsOf(puzzle, "SequenceMemory").at("sequences")) {
        const Json& list = sequence.at("sequenceList");
        client.Wait(700 + 400 * static_cast<int>(list.size()));
        for (int b : list) {
            EXPECT_NO_THROW(client.Tap(buttons.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
    }
    EXPECT_NO_THROW(client.WaitForObject(mark, 2000));
}

const CloseUpPlayer kCircles[] = {{"SequenceMemory", playCircles}};

class WireRoomPuzzlesFamilies3Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies3Test, TheRoomIsPlayedFromItsStartToItsFinish) { e2e::playRoom(GetParam(), kCircles); }

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies3Test,
                         ::testing::Values(PlayedRoom{"O1", {{"LampStand", "LampCircles"}}},
                                           PlayedRoom{"O2", {{"Crate", "Lockbox"}}},
                                           PlayedRoom{"O3", {{"Cabinet", "VerticalLock"}}}));

} // namespace
