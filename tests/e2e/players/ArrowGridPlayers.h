/*
 * Turns the tiles and arrows of the puzzle's JSON into the solver's input, then taps the arrows it
 * returns, in order. The whole run is computed before the first tap, from the state in the JSON.
 */
#pragma once
// The arrow grid, played by its solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/arrowgrid/ArrowGridSolver.h"

namespace e2e {

// The arrows are tapped in the shortest run that brings every tile home.
inline void playArrowGrid(Client& client, const Json& puzzle) {
    arrow_grid::Cells start, finish;
    for (const Json* tile : e2e::partsOf(puzzle, "GridTile")) {
        const Json& f = e2e::fieldsOf(*tile, "GridTile");
        start.push_back({f.value("red", 0), f.value("kolona", 0)});
        finish.push_back({f.value("finishRed", 0), f.value("finishKolona", 0)});
    }
    // The solver gets a direction as its index in this list, so the order is part of the contract
    // with it.
    const std::vector<std::string> directions = {"Levo", "Desno", "Gore", "Dole"};
    std::vector<arrow_grid::Arrow> arrows;
    std::vector<std::string> ids;
    for (const Json* arrow : e2e::partsOf(puzzle, "GridArrow")) {
        const Json& f = e2e::fieldsOf(*arrow, "GridArrow");
        const auto d = std::find(directions.begin(), directions.end(), f.value("smer", std::string("Levo")));
        arrows.push_back({f.value("red", 0), f.value("kolona", 0), static_cast<int>(d - directions.begin())});
        // Kept in step with `arrows`, because the solver answers with indices into that list.
        ids.push_back(e2e::testIdOf(*arrow));
    }
    const auto taps = arrow_grid::solve(start, finish, arrows);
    ASSERT_TRUE(taps) << "no run of arrow taps solves the grid";
    for (size_t k : *taps) {
        EXPECT_NO_THROW(client.Tap(ids[k]));
        client.Wait(80);
    }
}

} // namespace e2e
