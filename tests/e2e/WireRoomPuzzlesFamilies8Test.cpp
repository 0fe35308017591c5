// Room S2, whose puzzles are all built, played from its start to its finish
// over the test protocol: the desk buttons, the headphone cable and the
// sliders by the players of WireDeskPlayers.h.
#include "WireDeskPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzlesFamilies8Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies8Test, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::kDeskPlayers);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies8Test,
                         ::testing::Values(PlayedRoom{"S2", {{"DeskPanel", "Desk"},
                                                             {"HeadphoneStand", "Headphones"},
                                                             {"SliderPanel", "Sliders"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
