// The rooms of E4 to H3 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with players for the designs
// of these rooms.
#include "WireRoomPlay.h"

#include "../game/puzzles/rooms/ArrowGridSolver.h"

#include <gtest/gtest.h>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each tile is tapped until it shows its target picture.
void playTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : e2e::partsOf(puzzle, "CycleTile")) {
        const Json& f = e2e::fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int from = f.at("currentID"), to = f.at("finalID");
        for (int t = 0; t < ((to - from) % n + n) % n; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*tile))) << tile->at("name");
            client.Wait(80);
        }
    }
}

// The arrows are tapped in the shortest run that brings every tile home.
void playArrowGrid(Client& client, const Json& puzzle) {
    arrow_grid::Cells start, finish;
    for (const Json* tile : e2e::partsOf(puzzle, "GridTile")) {
        const Json& f = e2e::fieldsOf(*tile, "GridTile");
        start.push_back({f.value("red", 0), f.value("kolona", 0)});
        finish.push_back({f.value("finishRed", 0), f.value("finishKolona", 0)});
    }
    const std::vector<std::string> directions = {"Levo", "Desno", "Gore", "Dole"};
    std::vector<arrow_grid::Arrow> arrows;
    std::vector<std::string> ids;
    for (const Json* arrow : e2e::partsOf(puzzle, "GridArrow")) {
        const Json& f = e2e::fieldsOf(*arrow, "GridArrow");
        const auto d = std::find(directions.begin(), directions.end(), f.value("smer", std::string("Levo")));
        arrows.push_back({f.value("red", 0), f.value("kolona", 0), static_cast<int>(d - directions.begin())});
        ids.push_back(e2e::testIdOf(*arrow));
    }
    const auto taps = arrow_grid::solve(start, finish, arrows);
    ASSERT_TRUE(taps) << "no run of arrow taps solves the grid";
    for (size_t k : *taps) {
        EXPECT_NO_THROW(client.Tap(ids[k]));
        client.Wait(80);
    }
}

const e2e::CloseUpPlayer kRoomPlayers[] = {
    {"CycleTilesMinigame", [](Client& c, const Json& o, const std::string&) { playTiles(c, o); }},
    {"ArrowGridMinigame", [](Client& c, const Json& o, const std::string&) { playArrowGrid(c, o); }},
};

class WireRoomPuzzlesE4H3 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesE4H3, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kRoomPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesE4H3,
    ::testing::Values(PlayedRoom{"F4", {{"Box", "ColourBox"}, {"Case", "CaseLock"}, {"VaseShelf", "Vases"}}},
                      PlayedRoom{"H2", {{"SwitchPanel", "Switches"}, {"BoxLid", "WoodenBox"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
