#pragma once
// The player of the placed SlotPuzzle: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/SlotPuzzle.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class SlotPuzzlePlayer : public PlacedPuzzleTable<SlotPuzzlePlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";

    std::string solveSlots(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::SlotPuzzle>()->allPieces) {
            drag(xy(h->gameObject()), xy(h->correctTriggerPos->gameObject()));
            if (!same(xy(h->gameObject()), xy(h->correctTriggerPos->gameObject())))
                return h->gameObject()->name() + " did not land on its slot";
        }
        return {};
    }
    std::string dropAPieceOnAnotherSlot(engine::GameObject* o) {
        auto& pieces = o->getComponent<game::SlotPuzzle>()->allPieces;
        game::SlotPiece& piece = *pieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        if (o->getComponent<game::SlotPuzzle>()->anyFreeSlot) {
            // any free slot takes a card: the wrong move is a drop beside every slot
            drag(start, start + Vec2{0, -2.5f});
            return same(xy(piece.gameObject()), start) ? "" : "a card dropped on no slot did not go back";
        }
        // onto the slot farthest from its own, out of its own slot's reach
        const Vec2 own = xy(piece.correctTriggerPos->gameObject());
        Vec2 far = own;
        for (const auto& other : pieces) {
            const Vec2 at = xy(other->correctTriggerPos->gameObject());
            if (std::hypot(at.x - own.x, at.y - own.y) > std::hypot(far.x - own.x, far.y - own.y)) far = at;
        }
        drag(start, far);
        return same(xy(piece.gameObject()), start) ? "" : "the piece stayed on a slot of another id";
    }
};

} // namespace room_puzzle_test
