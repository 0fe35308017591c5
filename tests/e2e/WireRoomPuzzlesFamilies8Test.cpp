// Room S2, whose puzzles are all built, played from its start to its finish
// over the test protocol: the desk buttons, the headphone cable and the
// sliders by the players of WireDeskPlayers.h, the knobs on rails by the knob
// player of WireKnobPlayers.h, which works its drags out from the package.
#include "WireDeskPlayers.h"
#include "WireKnobPlayers.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using e2e::PlayedRoom;

std::vector<e2e::CloseUpPlayer> roomS2Players() {
    std::vector<e2e::CloseUpPlayer> players(std::begin(e2e::kDeskPlayers), std::end(e2e::kDeskPlayers));
    players.push_back({"KnobRailsMinigame", [](e2e::Client& c, const e2e::Json& o, const std::string&) { e2e::playKnobRails(c, o); }});
    return players;
}

class WireRoomPuzzlesFamilies8Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies8Test, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    const std::vector<e2e::CloseUpPlayer> players = roomS2Players();
    e2e::playRoom(GetParam(), players);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies8Test,
                         ::testing::Values(PlayedRoom{"S2", {{"DeskPanel", "Desk"},
                                                             {"HeadphoneStand", "Headphones"},
                                                             {"SliderPanel", "Sliders"},
                                                             {"KnobPanel", "KnobRails"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
