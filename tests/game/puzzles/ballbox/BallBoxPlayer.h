/*
 * Plays a placed ball box by dragging its balls with the pointer. The positions are read into
 * plain lists of ball indexes, a search over those lists plans the drops, and each drop is then
 * carried out on the real objects and checked by reading the box again. The wrong move needs no
 * plan: it drops a ball on a full group and expects it back.
 */
#pragma once
// The player of the placed BallBoxMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"
#include "game/puzzles/ballbox/BallSortSolver.h"
#include <algorithm>

namespace room_puzzle_test {

class BallBoxPlayer : public PlacedPuzzleTable<BallBoxPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";
    using BallMove = ball_sort::BallMove;
    using Boxes = ball_sort::Boxes;

    // Reads the hierarchy afresh on each call: a position with no ball under it gives -1, so a
    // group holding ball 1 and a free position reads {1, -1}.
    static Boxes boxesOf(const game::BallBoxMinigame& box) {
        Boxes out;
        for (const auto& g : box.grupe) {
            out.emplace_back();
            for (const auto& p : g->pozicije) {
                const game::BallPiece* ball = p->getComponentInChildren<game::BallPiece>();
                out.back().push_back(ball ? ball->index : -1);
            }
        }
        return out;
    }
    std::string solveBalls(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        std::vector<int> wanted;
        for (const auto& g : box.grupe) wanted.push_back(g->indexGrupe);
        const std::vector<BallMove> moves = ball_sort::sortBalls(boxesOf(box), wanted);
        // The search also returns an empty list for a box that is sorted from the start, so the
        // authored box has to begin unsorted.
        if (moves.empty()) return "no drops sort the balls";
        for (const BallMove& m : moves) {
            // Looked up at each step, since earlier drops change which ball lies on a position.
            engine::GameObject* ball = box.grupe[m.from]->pozicije[m.position]->child(0);
            drag(xy(ball), xy(box.grupe[m.to]->gameObject()));
            const Boxes now = boxesOf(box);
            if (now[m.from][m.position] != -1) return ball->name() + " did not leave its position";
        }
        return {};
    }
    std::string dropABallOnAFullGroup(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        const game::BallGroup* full = nullptr;
        const game::BallGroup* from = nullptr;
        for (const auto& g : box.grupe) {
            // Takes the first full group as the target and the second as the source, whose first
            // position is then sure to hold a ball.
            if (g->IsFull() && !full) full = g.get();
            else if (g->IsFull() && !from) from = g.get();
        }
        if (!full || !from) return "the box has no two full groups";
        engine::GameObject* position = from->pozicije.at(0).get();
        engine::GameObject* ball = position->child(0);
        drag(xy(ball), xy(full->gameObject()));
        if (ball->parent() != position) return "the ball left its position";
        // The parent alone would not show a ball left lying where it was dropped, so the place is
        // compared too.
        return same(xy(ball), xy(position)) ? "" : "the ball did not go back onto its position";
    }
};

} // namespace room_puzzle_test
