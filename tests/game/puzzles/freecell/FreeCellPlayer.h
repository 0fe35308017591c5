/*
 * Plays a placed free-cell board through taps alone, reading positions and ids from the live
 * component. The solve hands them to the breadth-first solver and taps the tiles it names; the
 * wrong move taps a tile that is no neighbour of the free cell and expects nothing to change. A
 * failure comes back as a text that says what went wrong.
 */
#pragma once
// The player of the placed FreeCellBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/freecell/FreeCellBoard.h"
#include "game/puzzles/freecell/FreeCellSolver.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class FreeCellPlayer : public PlacedPuzzleTable<FreeCellPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";

    std::string solveFreeCell(engine::GameObject* o) {
        auto& board = *o->getComponent<game::FreeCellBoard>();
        std::map<int, free_cell_test::Cell> cells;
        std::vector<free_cell_test::Tile> tiles;
        const Vec2 free = xy(board.freeTile.get());
        // No tile stands on the free cell, so it is entered here; the solver finds it as the cell
        // without a tile.
        cells[board.freeTileID] = {free.x, free.y};
        for (const auto& h : board.allPieces) {
            const Vec2 at = xy(h->gameObject());
            cells[h->currentPosID] = {at.x, at.y};
            // Same order as allPieces, so the solver's indices can be used on allPieces directly.
            tiles.push_back({h->currentPosID, h->finalID});
        }
        const std::vector<size_t> taps = free_cell_test::solve(cells, tiles);
        if (taps.empty()) return "no slides put the tiles right";
        for (size_t k : taps) {
            tap(board.allPieces[k]->gameObject());
            // A tap during a slide is ignored, so each slide must end before the next tap.
            wait(0.2);
        }
        for (const auto& h : board.allPieces)
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its own cell";
        return {};
    }
    std::string tapATileAwayFromTheFreeCell(engine::GameObject* o) {
        auto& board = *o->getComponent<game::FreeCellBoard>();
        const Vec2 free = xy(board.freeTile.get());
        for (const auto& h : board.allPieces) {
            const Vec2 at = xy(h->gameObject());
            // The distance adds both axes: with cells 1.3 apart a neighbour measures 1.3 and is
            // passed over, a diagonal tile 2.6 and is tapped.
            if (std::abs(at.x - free.x) + std::abs(at.y - free.y) < 1.5f) continue;
            const int cell = h->currentPosID;
            const long before = heardCount(kPieceRelease);
            tap(at);
            wait(0.3);
            if (h->currentPosID != cell) return "the far tile moved";
            return heardCount(kPieceRelease) == before ? "" : "a refused tap fired its reaction";
        }
        return "every tile is next to the free cell";
    }
};

} // namespace room_puzzle_test
