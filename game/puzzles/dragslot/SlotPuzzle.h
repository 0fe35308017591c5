#pragma once
// A drag-to-slot puzzle: the player drags a loose piece (PieceDrag) and lets
// it go; the first slot within `dropRadius` of the piece (physics query
// order, on the layers of `mask`) whose id is the piece's `finalID` takes it,
// exactly onto the slot's position; any other drop puts it back where this
// drag began. Solved when every piece of `allPieces` lies on its
// `correctTriggerPos`. A skip hides `NormalObj`, shows `SkipObj` and
// finishes without moving the pieces; after the finish input is ignored.
//
// The card-table kind: with `anyFreeSlot` the first slot no other piece
// lies on takes the piece whatever its id (the piece then takes no more
// drags), and a drop on none sends it back to where it stood when the
// puzzle started. With `refreshSeconds` above 0, a table full but not solved
// puts every piece back at its start that long after ("RefreshCards" held).
//
// Pieces whose data can never be placed (no slot, a slot of another id, a
// slot no drop can find) are reported with the room object when the puzzle
// wakes; only a skip opens such a puzzle.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/dragslot/SlotPiece.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class SlotPuzzle : public OnceFinishedController {
public:
    SlotPuzzle() { actualMiniGameID = "SlotPuzzle"; }

    uint32_t mask = 0xffffffffu;
    std::vector<engine::Handle<SlotPiece>> allPieces;
    engine::Handle<engine::GameObject> NormalObj;
    engine::Handle<engine::GameObject> SkipObj;
    float dropRadius = 2.0f;
    int heldOrder = 6;
    int restOrder = 5;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";
    bool anyFreeSlot = false;
    float refreshSeconds = 0;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // The drop test: onto the accepting slot near the piece, else back to `start`.
    void CheckOnRelease(SlotPiece& piece, engine::Vec3 start);
    void CheckFinish();
    // Why the pieces can never all be placed, or empty.
    std::string Unsolvable() const override;

private:
    bool Accepts(const DropSlot& slot, const SlotPiece& piece) const;
    bool Full() const;
    void PutBack();
    engine::Routine Refresh();

    HeldPiece<SlotPiece> held_;
    std::vector<engine::Vec3> starts_; // by piece, its local position at start
    engine::RoutineHandle refresh_;
    bool refreshing_ = false;
};

} // namespace game
