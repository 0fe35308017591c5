// The rooms whose puzzles are all built, each played from its start to its
// finish over the test protocol.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzles : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzles, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) { e2e::playRoom(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzles,
    ::testing::Values(PlayedRoom{"A5", {{"Locker", "LockerLock"}, {"Sink", "SinkValve"}}},
                      PlayedRoom{"B1", {{"Box", "SymbolBox"}, {"Cart", "CartBoard"}}},
                      PlayedRoom{"C5", {{"Box", "KeypadBox"}, {"LockerDoor", "Locker"}}},
                      PlayedRoom{"D3", {{"BulbBoard", "Bulbs"}}},
                      PlayedRoom{"K4", {{"SlotMachineStand", "SlotMachine"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
