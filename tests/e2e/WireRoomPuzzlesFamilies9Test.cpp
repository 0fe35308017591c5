// Room S2 played from its start to its finish over the test protocol: the
// knobs on rails by the knob player, which works its drags out from the
// room package.
#include "WireKnobPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

const e2e::CloseUpPlayer kOwnPlayers[] = {
    {"KnobRailsMinigame", [](e2e::Client& c, const e2e::Json& o, const std::string&) { e2e::playKnobRails(c, o); }},
};

class WireRoomPuzzlesFamilies9Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies9Test, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kOwnPlayers);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies9Test,
                         ::testing::Values(PlayedRoom{"S2", {{"KnobPanel", "KnobRails"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
