// The rooms from A1 to E2 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with a player for the
// click-to-cycle boards besides the shared ones.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each tile tapped on until it shows its first target.
void playTiles(Client& client, const Json& puzzle, const std::string&) {
    for (const Json* tile : e2e::partsOf(puzzle, "CycleTile")) {
        const Json& fields = e2e::fieldsOf(*tile, "CycleTile");
        const int pictures = static_cast<int>(fields.at("piecesSprites").size());
        const int from = fields.at("currentID"), to = fields.at("finalID");
        const int taps = fields.value("twoState", false) ? (from != to ? 1 : 0) : ((to - from) % pictures + pictures) % pictures;
        for (int t = 0; t < taps; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*tile))) << tile->value("name", "");
            client.Wait(100);
        }
    }
}

const e2e::CloseUpPlayer kTilePlayers[] = {{"CycleTilesMinigame", playTiles}};

class WireRoomPuzzlesA1E2 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesA1E2, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kTilePlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesA1E2,
    ::testing::Values(PlayedRoom{"A3", {{"Chest", "Padlock"}, {"Door", "DoorKeypad"}, {"FuseBox", "SwitchBoard"}}},
                      PlayedRoom{"C4", {{"Doll", "DollKeypad"}, {"GemBox", "Gems"}}},
                      PlayedRoom{"D2", {{"Locker", "LockerLock"}, {"Notebook", "NotebookPadlock"},
                                        {"CipherDisk", "CipherWheel"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
