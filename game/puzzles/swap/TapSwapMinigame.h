#pragma once
// Tap-swap board: pieces stand on `slots` (points, by index). A tap on one
// piece selects it, a tap on it again lets it go, a tap on another swaps the
// two: they exchange `currentID` and glide over `moveSeconds` (in
// `glideMode`) to each other's slots. With `dragToSlot` a piece may also be dragged (drawn 100
// above its order) and let go within `tolerance` of another slot: the piece
// there glides to the dragged one's slot and the dragged one takes its
// place; a drag let go near no slot glides home. Taps are then judged at the
// release, and a tap swap holds the back button `tapSwapHoldSeconds`
// ("EnableMove"). With `waitForMoves` presses wait while pieces glide.
// The selection is tinted `selectColor` and its animator's "state" set; a
// press on a piece of a drag board clears every "state" (the selection
// stays). Both
// pieces of a tap swap keep the tint until their glides end, drawn at
// `slideOrder` while they glide and `restOrder` after (0 leaves the order).
// After each move the finish test runs once the glides end, or
// `checkDelay` after the last move ("CheckGameFinished", restarted); the
// `clovers` are refreshed with it. Solved when every piece is right. A
// release fires `releaseReaction` (taps of a drag board), each move
// `moveReaction`. A skip finishes, `skipCloseSeconds` later when above 0,
// leaving the pieces. Pieces on no slot, two on one slot, or a piece whose
// solutions name no slot are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/swap/SwapClover.h"
#include "game/puzzles/swap/TapSwapPiece.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class TapSwapMinigame : public OnceFinishedController {
public:
    TapSwapMinigame() { actualMiniGameID = "TapSwapMinigame"; }

    std::vector<engine::Handle<TapSwapPiece>> allPieces;
    std::vector<engine::Handle<engine::GameObject>> slots;
    std::vector<engine::Handle<SwapClover>> clovers;
    bool dragToSlot = false;
    float tolerance = 0.5f;
    engine::Color selectColor{1, 1, 1, 1};
    float moveSeconds = 0.15f;
    GlideMode glideMode = GlideMode::Linear;
    int slideOrder = 0;
    int restOrder = 0;
    float checkDelay = 0;
    float tapSwapHoldSeconds = 0;
    bool waitForMoves = true;
    std::string releaseReaction;
    std::string moveReaction;
    float skipCloseSeconds = 0;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    TapSwapPiece* selection() const { return selected_.get(); }
    bool moving() const;

private:
    TapSwapPiece* ownPiece(engine::GameObject* object) const;
    engine::Vec3 slotPosition(int index) const;
    void Tap(TapSwapPiece* piece);
    void Swap(TapSwapPiece& a, TapSwapPiece& b);
    void MoveToSlot(TapSwapPiece& piece, int slot);
    void DropOnSlot(TapSwapPiece& piece);
    void DeselectAll();
    void Deselect();
    void Untint();
    void ScheduleCheck();
    void Check();
    engine::Routine DelayedCheck();

    engine::Handle<TapSwapPiece> selected_;
    engine::Handle<TapSwapPiece> pressed_;
    engine::Vec3 pressStart_{};
    engine::Vec2 pressScreen_{};
    int pressOrder_ = 0;
    engine::RoutineHandle check_, hold_;
    bool checkPending_ = false;
    bool closing_ = false;
};

} // namespace game
