#pragma once
// The player of the placed PolyominoBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/polyomino/PolyominoBoard.h"
#include <optional>

namespace room_puzzle_test {

class PolyominoPlayer : public PlacedPuzzleTable<PolyominoPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // Drags `piece` by `move` (world), gripped at its first cell.
    void dragPiece(game::PolyominoPiece& piece, Vec2 move) {
        const Vec2 grip = xy(piece.points.at(0).get());
        press(grip);
        moveTo(grip + move);
        release(grip + move);
    }
    std::string solveBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        const auto cover = board.Solution();
        if (!cover) return "no cover found for the authored pieces";
        const auto pieces = board.Pieces();
        for (const auto& [k, move] : *cover) {
            dragPiece(*pieces.at(k), {move.x, move.y});
            if (pieces[k]->OccupiedSlots().size() != pieces[k]->points.size())
                return pieces[k]->gameObject()->name() + " was not placed";
        }
        return board.AllCovered() ? "" : "slots stay free";
    }
    // A piece dropped with a cell beyond the board's edge goes back to its start.
    std::string dropAPieceHalfOffTheBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        game::PolyominoPiece& piece = *board.Pieces().at(0);
        const auto cover = board.Solution();
        if (!cover) return "no cover";
        const Vec3 start = piece.transform().position();
        Vec2 move{};
        for (const auto& [k, m] : *cover)
            if (k == 0) move = {m.x, m.y};
        dragPiece(piece, move + Vec2{-1.0f, 0}); // its home, one cell to the left: over the edge
        const Vec3 now = piece.transform().position();
        if (std::abs(now.x - start.x) > 1e-4f || std::abs(now.y - start.y) > 1e-4f) return "the piece did not go back";
        for (const auto& h : board.positions)
            if (h->IsOccupied()) return "a slot was taken";
        return {};
    }
    // A move that puts every cell of `piece` on a slot centre, one of them a slot of `other`.
    static std::optional<Vec2> moveOnto(const game::PolyominoBoard& board, const game::PolyominoPiece& piece,
                                        const game::PolyominoPiece& other) {
        const auto slotAt = [&](Vec2 at) -> const game::PolyominoSlot* {
            for (const auto& h : board.positions)
                if (const Vec2 c = xy(h->gameObject()); std::abs(c.x - at.x) < 1e-3f && std::abs(c.y - at.y) < 1e-3f)
                    return h.get();
            return nullptr;
        };
        for (const auto& h : board.positions) {
            const Vec2 move = xy(h->gameObject()) - xy(piece.points.at(0).get());
            bool fits = true, touches = false;
            for (const auto& cell : piece.points) {
                const game::PolyominoSlot* slot = slotAt(xy(cell.get()) + move);
                fits = fits && slot;
                touches = touches || (slot && slot->occupiedBy.get() == &other);
            }
            if (fits && touches) return move;
        }
        return std::nullopt;
    }
    static Pictures boardPictures(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        return {board.normalObj.get(), board.skipObj.get()};
    }
};

} // namespace room_puzzle_test
