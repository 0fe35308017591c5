/*
 * Plays a placed snap board by dragging pieces and waiting out the board's own timings before
 * reading the result. Both moves find a piece's proper target through the same lookup and answer
 * with an empty string on success or a sentence naming what failed.
 */
#pragma once
// The player of the placed SnapSlotPuzzle: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/SnapPiece.h"
#include "game/puzzles/dragslot/SnapSlotPuzzle.h"
#include <algorithm>
#include <map>
#include <set>

namespace room_puzzle_test {

class SnapSlotPlayer : public PlacedPuzzleTable<SnapSlotPlayer> {
public:
    static const Design kDesigns[];

    // A piece's finalID is an index into the board's targets; at() throws when it is out of range,
    // a negative one included.
    static engine::GameObject* targetOf(game::SnapSlotPuzzle& board, const game::SnapPiece& piece) {
        return board.targets.at(static_cast<size_t>(piece.finalID)).get();
    }
    std::string solveSnap(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SnapSlotPuzzle>();
        for (const auto& h : board.allPieces) {
            drag(xy(h->gameObject()), xy(targetOf(board, *h)));
            // The piece glides after the drop, so its lock and position are read only once the
            // glide time has passed.
            wait(board.glideSeconds + 0.1);
            if (!h->locked) return h->gameObject()->name() + " did not lock onto its target";
            if (!same(xy(h->gameObject()), xy(targetOf(board, *h)))) return h->gameObject()->name() + " is off its target";
        }
        wait(board.checkDelay + 0.1);
        return {};
    }
    std::string dropAPieceOnTheFarthestTarget(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SnapSlotPuzzle>();
        game::SnapPiece& piece = *board.allPieces.at(0);
        const Vec2 own = xy(targetOf(board, piece));
        // Starting from the piece's own target with a strict comparison, far moves only to a
        // target further away, and the first of two equally far ones is kept.
        Vec2 far = own;
        for (const auto& t : board.targets)
            if (std::hypot(xy(t.get()).x - own.x, xy(t.get()).y - own.y) > std::hypot(far.x - own.x, far.y - own.y))
                far = xy(t.get());
        drag(xy(piece.gameObject()), far);
        wait(board.glideSeconds + 0.1);
        if (piece.locked) return "the piece locked onto another target";
        return same(xy(piece.gameObject()), far) ? "" : "a piece let go on the board did not stay where it lay";
    }
};

} // namespace room_puzzle_test
