// Rooms R2 and R5, whose puzzles are all built, each played from its start to
// its finish over the test protocol: the mirrors, the pigpen dial, the magnet
// safe and the mixing plates by the players of WireMirrorPlayers.h, the x-ray
// bones by the shared snap player, R5's lasers turned on their graduations by
// the ring player, and the tablet by a skip.
#include "WireFamilyPlayers.h"
#include "WireMirrorPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzlesFamilies7Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies7Test, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::withFamilyPlayers(e2e::kMirrorPlayers));
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies7Test,
                         ::testing::Values(PlayedRoom{"R2", {{"SymbolBox", "PigPenDial"}, {"MirrorWall", "Mirrors"}}},
                                           PlayedRoom{"R5", {{"LabTablet", "Tablet"},
                                                             {"MixTable", "MixingTable"},
                                                             {"LightBox", "XRay"},
                                                             {"WallSafe", "MagnetSafe"},
                                                             {"LaserTable", "Lasers"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
