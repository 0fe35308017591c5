/*
 * Turns the board's JSON into a map of cell positions and a list of tiles, has the solver search
 * on those, and replays its answer as taps. The solver speaks in tile indices, so the tiles and
 * their test ids must be filled in the same order.
 */
#pragma once
// The free-cell board, played by its solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/freecell/FreeCellSolver.h"

namespace e2e {

// The tiles tapped along a shortest way to the solved board.
inline void playFreeCell(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = fieldsOf(puzzle, "FreeCellBoard");
    const Json* free = withId(puzzle, fields.at("freeTile").at("ref"));
    ASSERT_TRUE(free) << "no free cell";
    // The free cell is put in by hand because no tile stands on it; the loop below adds each
    // tile's cell under its current position ID.
    std::map<int, free_cell_test::Cell> cells{
        {fields.at("freeTileID").get<int>(), {free->at("position")[0], free->at("position")[1]}}};
    std::vector<free_cell_test::Tile> tiles;
    std::vector<std::string> ids;
    for (const Json* tile : partsOf(puzzle, "FreeCellTile")) {
        const Json& t = fieldsOf(*tile, "FreeCellTile");
        cells[t.at("currentPosID")] = {tile->at("position")[0], tile->at("position")[1]};
        tiles.push_back({t.at("currentPosID"), t.at("finalID")});
        ids.push_back(testIdOf(*tile));
    }
    const std::vector<size_t> taps = free_cell_test::solve(cells, tiles);
    EXPECT_FALSE(taps.empty()) << "no slides solve the board";
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(ids[k])) << ids[k];
        client.Wait(250); // the slide ends
    }
}

} // namespace e2e
