// Rooms O1 to O3, whose puzzles and scene scripts are all built, each played
// from its start to its finish over the test protocol by the family players.
#include "WireFamilyPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzlesFamilies3Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies3Test, TheRoomIsPlayedFromItsStartToItsFinish) { e2e::playRoom(GetParam(), e2e::kFamilyPlayers); }

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies3Test,
                         ::testing::Values(PlayedRoom{"O1", {{"LampStand", "LampCircles"}}},
                                           PlayedRoom{"O2", {{"Crate", "Lockbox"}}},
                                           PlayedRoom{"O3", {{"Cabinet", "VerticalLock"}}}));

} // namespace
