#pragma once
// The gears, put in by their solver's taps.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/gears/GearsSolver.h"

namespace e2e {

// The taps the search finds, from every piece outside at the slot of its end point.
inline void playGears(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "GearsMinigame");
    std::vector<gears_solve::Piece> board;
    std::vector<std::string> pieces;
    for (const Json* p : partsOf(puzzle, "GearPiece")) {
        board.push_back({false, indexOfRef(f.at("allEndPositions"), refOf(fieldsOf(*p, "GearPiece").at("endPos")))});
        pieces.push_back(e2e::testIdOf(*p));
    }
    const std::vector<size_t> taps = gears_solve::solve(board);
    ASSERT_FALSE(taps.empty()) << "no taps put every piece in";
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(pieces.at(k)));
        client.Wait(400);
    }
}

} // namespace e2e
