// The rooms from A1 to E2 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with a player for the
// click-to-cycle and free-cell boards and the coin rings besides the shared ones.
#include "WireRoomPlay.h"

#include "game/puzzles/coinrings/CoinRingsSolver.h"
#include "game/puzzles/freecell/FreeCellSolver.h"
#include "game/puzzles/knitting/KnittingMinigame.h"

#include <gtest/gtest.h>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each tile tapped on until it shows its first target (the vent's tiles too).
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

// The object of the package with this object id.
const Json* withId(const Json& object, int id) {
    if (object.value("id", -1) == id) return &object;
    if (!object.contains("children")) return nullptr;
    for (const Json& child : object.at("children"))
        if (const Json* found = withId(child, id)) return found;
    return nullptr;
}

// The tiles tapped along a shortest way to the solved board.
void playFreeCell(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "FreeCellBoard");
    const Json* free = withId(puzzle, fields.at("freeTile").at("ref"));
    ASSERT_TRUE(free) << "no free cell";
    std::map<int, free_cell_test::Cell> cells{
        {fields.at("freeTileID").get<int>(), {free->at("position")[0], free->at("position")[1]}}};
    std::vector<free_cell_test::Tile> tiles;
    std::vector<std::string> ids;
    for (const Json* tile : e2e::partsOf(puzzle, "FreeCellTile")) {
        const Json& t = e2e::fieldsOf(*tile, "FreeCellTile");
        cells[t.at("currentPosID")] = {tile->at("position")[0], tile->at("position")[1]};
        tiles.push_back({t.at("currentPosID"), t.at("finalID")});
        ids.push_back(e2e::testIdOf(*tile));
    }
    const std::vector<size_t> taps = free_cell_test::solve(cells, tiles);
    EXPECT_FALSE(taps.empty()) << "no slides solve the board";
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(ids[k])) << ids[k];
        client.Wait(250); // the slide ends
    }
}

// The ring buttons tapped along a shortest way to the wanted coins.
void playCoins(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "CoinRings");
    std::vector<int> wanted;
    for (const Json& coin : fields.at("finalList")) wanted.push_back(coin.at("ref"));
    std::vector<size_t> on;
    for (const Json& coin : fields.at("coins"))
        on.push_back(static_cast<size_t>(std::find(wanted.begin(), wanted.end(), coin.at("ref").get<int>()) - wanted.begin()));
    const char* flags[] = {"upLeft", "upRight", "downLeft", "downRight"}; // the rings' order in the puzzle
    std::map<size_t, std::string> buttons;
    for (const Json* button : e2e::partsOf(puzzle, "CoinRingButton"))
        for (size_t r = 0; r < 4; ++r)
            if (e2e::fieldsOf(*button, "CoinRingButton").value(flags[r], false)) buttons[r] = e2e::testIdOf(*button);
    const std::vector<size_t> turns = coin_rings_test::solve(on);
    EXPECT_FALSE(turns.empty()) << "no turns solve the rings";
    for (size_t r : turns) {
        EXPECT_NO_THROW(client.Tap(buttons.at(r))) << flags[r];
        client.Wait(400); // the turn ends
    }
}

// The ball of each stitch's yarn tapped in turn, the yarns from the puzzle's own pattern.
void playKnitting(Client& client, const Json& puzzle, const std::string&) {
    std::map<int, std::string> balls;
    for (const Json* ball : e2e::partsOf(puzzle, "YarnBall"))
        balls[e2e::fieldsOf(*ball, "YarnBall").at("klupkoIndex")] = e2e::testIdOf(*ball);
    for (int yarn : game::KnittingMinigame::kPattern) {
        EXPECT_NO_THROW(client.Tap(balls.at(yarn))) << yarn;
        client.Wait(40);
    }
}

const e2e::CloseUpPlayer kPlayers[] = {{"KnittingMinigame", playKnitting}, {"VentTilesMinigame", playTiles},
    {"CycleTilesMinigame", playTiles}, {"FreeCellBoard", playFreeCell}, {"CoinRings", playCoins}};

class WireRoomPuzzlesA1E2 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesA1E2, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesA1E2,
    ::testing::Values(PlayedRoom{"A3", {{"Chest", "Padlock"}, {"Door", "DoorKeypad"}, {"FuseBox", "SwitchBoard"}}},
                      PlayedRoom{"B4", {{"Wardrobe", "LetterLocker"}, {"CoinTray", "CoinRings"}}},
                      PlayedRoom{"C4", {{"Doll", "DollKeypad"}, {"GemBox", "Gems"}}},
                      PlayedRoom{"D1", {{"Box", "BoxLock"}, {"CalendarWall", "Calendar"}}},
                      PlayedRoom{"E2", {{"Basket", "Knitting"}, {"VentGrille", "Vent"}}},
                      PlayedRoom{"D2", {{"Locker", "LockerLock"}, {"Notebook", "NotebookPadlock"},
                                        {"CipherDisk", "CipherWheel"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
