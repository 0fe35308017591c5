#pragma once
// Polyomino board: pieces of several cells are dragged onto a board of
// slots. A piece follows the finger (not clamped) and, at the release, frees
// the slots it covered; it is then placed where it lies when each of its
// cell points finds its own free slot: the slot whose collider (on
// `slotMask`) is under the point, else the slot of `positions` whose centre
// is nearest, within `snapDistance` in x and y (the first on a tie).
// Otherwise it goes back to its start and an info line names the piece and
// why. A placed piece stays where it was dropped. The puzzle is solved as
// soon as every slot is covered, by whichever pieces. A skip hides
// `normalObj`, shows `skipObj` and finishes. A close-up shut while a piece
// is held drops it where it is.
// At wake the pieces are searched for a cover of the board; data without one
// (no slots, a piece without cell points, too few cells) is reported with
// the board's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/polyomino/PolyominoPiece.h"
#include "game/puzzles/polyomino/PolyominoSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class PolyominoBoard : public OnceFinishedController {
public:
    static constexpr int kHeldOrder = 6;
    static constexpr int kRestingOrder = 5;
    static constexpr size_t kMaxSearchedSlots = 64;

    PolyominoBoard() { actualMiniGameID = "PolyominoBoard"; }

    std::vector<engine::Handle<PolyominoSlot>> positions;
    int slotMask = 0;
    float snapDistance = 0.25f;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;
    std::string Unsolvable() const override;

    PolyominoPiece* held() const { return tempPiece_.get(); }
    bool AllCovered() const;
    // The pieces below the board.
    std::vector<PolyominoPiece*> Pieces() const;
    using Cover = std::vector<std::pair<size_t, engine::Vec3>>; // (piece in Pieces(), world move) in turn
    // Moves of pieces from where they are that cover every slot; none when
    // there are none or the board is too large to search.
    std::optional<Cover> Solution() const;

private:
    void Drop(PolyominoPiece& piece);
    void ClearOldSlots(PolyominoPiece& piece);
    bool TryPlacePiece(PolyominoPiece& piece);
    // The slot a cell point at `at` takes, or null.
    PolyominoSlot* SlotAt(engine::Vec3 at) const;
    PolyominoSlot* NearestSlot(engine::Vec3 at) const;
    void CheckIfFinished();

    engine::Handle<PolyominoPiece> tempPiece_;
    engine::Vec2 dragStartPosition_{};
};

} // namespace game
