#pragma once
// Edge-matching tiles on a grid of cells 1.5 apart: a pressed tile
// ("piecePress", drawn at 82) follows the finger within 4 by 5 of the board
// (3 by 3.75 on 4:3 screens). Let go, it lands on the nearest cell (ties:
// the earlier cell): a tile there (a collider of `puzzleMask` within 0.1 of
// the cell) swaps with it, the other going to the dragged tile's start
// (drawn at 81), else the tile glides into the cell, back to its own one
// when that is nearest. Moves take 0.15 s with the back button held by their
// names and input ignored; after each, swap or free-cell move alike, the
// board is tested: solved when every tile's neighbours 1.5 above, below,
// left and right (where there are tiles) show the touching edge's colour.
// A skip hides `normalObj`, shows `skipObj` and finishes. A close-up shut
// mid-drag puts the tile back; mid-move it ends the move at once, and the
// board is tested once it is open again. A board
// whose tiles fit no arrangement over its cells is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/edgetiles/EdgeTile.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class EdgeTilesBoard : public OnceFinishedController {
public:
    EdgeTilesBoard() { actualMiniGameID = "EdgeTilesBoard"; }

    std::vector<engine::Handle<engine::GameObject>> allPoints;
    std::vector<engine::Handle<EdgeTile>> allPieces;
    int puzzleMask = -1;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;

    static constexpr float kCellSpacing = 1.5f;

    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // The cell nearest to `at`; none without cells.
    engine::GameObject* getClosestPiece(engine::Vec3 at) const;
    // The tile whose collider lies within 0.1 of `at`, other than `except`.
    EdgeTile* TileAt(engine::Vec3 at, const EdgeTile* except = nullptr) const;
    bool CheckFinish();
    bool moving() const { return moving_; }
    // By cell, the index of the tile it holds (-1: free) in an arrangement
    // that matches every edge; empty when there is none, or when the search
    // gave up on a board too large.
    std::vector<int> Arrangement(bool* gaveUp = nullptr) const;

private:
    struct Move {
        engine::Handle<EdgeTile> tile;
        engine::Vec3 to{};
    };
    void StartMove(std::vector<Move> moves, const char* block);
    engine::Routine WaitForMoves();
    void EndMove();

    HeldPiece<EdgeTile> held_;
    std::vector<Move> moves_;
    std::string block_;
    bool moving_ = false;
    bool testPending_ = false; // a move ended while shut: the tiles' colliders are away until it opens
    engine::RoutineHandle tempCor_;
};

} // namespace game
