// Rooms R1 and Q1, whose puzzles are all built, each played from its start
// to its finish over the test protocol (the tile box by its family player,
// the press-to-turn pipes by the shared one).
#include "WireFamilyPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzlesFamilies2 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies2, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::kFamilyPlayers);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies2,
                         ::testing::Values(PlayedRoom{"R1", {{"PipeWall", "Pipes"}}},
                                           PlayedRoom{"Q1", {{"MetalBoxLid", "MetalBox"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
