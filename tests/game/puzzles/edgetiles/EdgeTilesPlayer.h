#pragma once
// The player of the placed EdgeTilesBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/edgetiles/CoinCounter.h"
#include "game/puzzles/edgetiles/EdgeTilesBoard.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class EdgeTilesPlayer : public PlacedPuzzleTable<EdgeTilesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPiecePress[] = "piecePress";

    // Each cell in turn gets the tile the board's arrangement puts there, dragged onto it.
    std::string solveChocolates(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        const std::vector<int> arrangement = board.Arrangement();
        if (arrangement.empty()) return "no arrangement matches every edge";
        for (size_t cell = 0; cell < arrangement.size() && !board.solved(); ++cell) {
            if (arrangement[cell] < 0) continue;
            engine::GameObject* tile = board.allPieces[static_cast<size_t>(arrangement[cell])]->gameObject();
            const Vec2 to = xy(board.allPoints[cell].get());
            if ((xy(tile) - to).length() < 0.05f) continue;
            press(xy(tile));
            moveTo(to);
            release(to);
            wait(0.3);
        }
        return {};
    }
    // A tile nudged and let go near its own cell glides back; a press during the glide is refused.
    std::string nudgeATile(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        engine::GameObject* tile = board.allPieces.at(0)->gameObject();
        const Vec2 home = xy(tile);
        press(home);
        moveTo(home + Vec2{0.4f, 0.3f});
        release(home + Vec2{0.4f, 0.3f});
        if (!board.moving() || !board.isAnimationActive) return "the tile does not glide with the back button held";
        engine::GameObject* other = board.allPieces.at(1)->gameObject();
        const Vec2 otherAt = xy(other);
        press(otherAt);
        moveTo(otherAt + Vec2{1, 1});
        release(otherAt + Vec2{1, 1});
        wait(0.3);
        if ((xy(tile) - home).length() > 1e-3f) return "the tile did not go back to its cell";
        return (xy(other) - otherAt).length() < 1e-3f ? "" : "a drag during the glide was taken";
    }

    static Pictures chocolatePictures(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        return {board.normalObj.get(), board.skipObj.get()};
    }
};

} // namespace room_puzzle_test
