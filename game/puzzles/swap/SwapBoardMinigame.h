#pragma once
// Drag-and-swap: a piece pressed and dragged follows the pointer from where
// it stood, held in a box around the controller (PieceDrag). At the release
// the first collider of `mask` that a circle of `dropRadius` about the piece
// meets, other than its own, decides: a piece
// there swaps places (and place ids) with it, anything else (or nothing, or a
// click) sends it back. The puzzle is solved when every piece of
// `allObjects` is on position; the finish (or a skip, which moves nothing)
// disables every piece's collider. A held piece shows its selection frame
// from the press; every release (and the close) hides all frames. Data in
// which the pieces cannot all stand on allowed places at once is reported at
// wake.
//
// Room options: with `holdBlock` set, a press on a piece blocks that name
// (the back button and the close-up's close wait) until the next release;
// every finish test refreshes each piece's right-place marker (all pieces, not only the two that moved); `skipObj` is
// shown by a skip; with `keepColliders` the finish leaves the colliders on.
// The clock's: with `checkDelay` above 0 the finish test runs that long
// after an exchange ("CheckFinish", a pending one restarted), and at once
// should the close-up close first. A piece held as the close-up closes goes
// back where it stood at the press.
// Also: `lightObjects`, lamp k shown while pieces 2k and 2k+1 are both on
// position (set after every swap; a lamp without its two pieces is reported
// at wake and left alone); `swapReaction`, fired after the check of every
// swap; `normalObj`, hidden by a skip; `analyticsId`, the mini-game's name
// reported "completed" after a solve (a skip or an empty id reports nothing);
// `tapResolves`, a tap judged like a drop where the piece stands.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/swap/SwapPiece.h"

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class SwapBoardMinigame : public OnceFinishedController {
public:
    SwapBoardMinigame() { actualMiniGameID = "SwapBoardMinigame"; }

    int mask = -1; // layers searched at a drop; -1: all
    std::vector<engine::Handle<SwapPiece>> allObjects;
    float dropRadius = 0.5f;
    int dragOrder = 6;    // sorting order while dragged
    int restOrder = 5;    // sorting order after the release
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";
    std::string holdBlock; // empty: none
    engine::Handle<engine::GameObject> skipObj;
    bool keepColliders = false;
    float checkDelay = 0;
    std::vector<engine::Handle<engine::GameObject>> lightObjects;
    std::string swapReaction;
    engine::Handle<engine::GameObject> normalObj;
    std::string analyticsId;
    bool tapResolves = false;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckOnRelease(SwapPiece* piece, engine::Vec3 startPosition);
    void CheckFinish();
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    engine::Routine DelayedCheck();
    void HideSelections();
    void SetLights();

    HeldPiece<SwapPiece> held_;
    engine::Vec3 heldLocal_{};
    engine::RoutineHandle check_;
    bool checkPending_ = false;
};

} // namespace game
