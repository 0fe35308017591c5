// Rooms O4, O5, P1, P2 and P4, whose puzzles are all built, each played from
// its start to its finish over the test protocol by the family players.
#include "WireFamilyPlayers.h"

#include <gtest/gtest.h>

namespace {

using e2e::PlayedRoom;

class WireRoomPuzzlesFamilies : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::kFamilyPlayers);
}

// P4's remote is a clue device without a task: its row names no player for it.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesFamilies,
    ::testing::Values(PlayedRoom{"O4", {{"Cabinet", "VerticalLock"}, {"FloorGrid", "PathGrid"}, {"ToyShelf", "Toys"}}},
                      PlayedRoom{"O5", {{"Cabinet", "VerticalLock"}, {"ScaleTable", "BalanceScale"},
                                        {"FlowerFrame", "Flower"}}},
                      PlayedRoom{"P1", {{"GreenTileWall", "GreenTiles"}, {"BookShelf", "Books"}}},
                      PlayedRoom{"P2", {{"Chest", "Drawers"}, {"TasterStand", "Tasters"},
                                        {"PictureWall", "TemplePicture"}}},
                      PlayedRoom{"P4", {{"Cupboard", "CupboardKeypad"}, {"Safe", "SafeLock"},
                                        {"Laptop", "LaptopKeypad"}, {"SafeDoor", "SafeWheel"},
                                        {"LaptopScreen", "LaptopCards"}, {"StickJar", "Sticks"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
