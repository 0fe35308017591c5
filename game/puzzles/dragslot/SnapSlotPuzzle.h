#pragma once
// Snap-slot puzzle: loose pieces are dragged (inside the drag box around the
// controller, or anywhere without `clampDrag`) and let go. A piece let go
// within `snapRadius` of its own target (`targets` at its `finalID`; with
// `nearestMustBeOwn` that target must also be the nearest one, ties to the
// lower index) locks onto it, gliding there over `glideSeconds` (in
// `glideMode`), and takes
// no more drags. Any other drop leaves it where it lies, except that with a
// `boardSize` above 0 a drop outside that box about the controller glides it
// back to where the drag began. Solved when every piece is locked: judged
// at each release, or `checkDelay` after the last one ("CheckGameFinished").
//
// Looks: a held piece is drawn at `heldOrder`, let go at `restOrder`; with
// `stacked` the loose pieces are instead drawn in the order they were last
// pressed, from `stackOrder` up (local z 0.01 nearer each), and a locked
// piece at `lockedOrder`, under them all; a press re-sorts them
// `restackDelay` later (at once with 0), every release at once. A press fires `pressReaction` and
// blocks `pressBlock` until the release; a release with a piece fires
// `releaseReaction`, a lock `lockReaction`. With `exitHoldSeconds` above 0
// the back button waits from a press until that long after the release.
// A skip with `skipSolves` puts every piece on its target and finishes
// `skipCloseSeconds` later; else it hides `normalObj`, shows `skipObj` and
// finishes. A target missing, or one no piece can be nearest to, is
// reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/dragslot/SnapPiece.h"
#include "game/puzzles/drag/HeldPiece.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class SnapSlotPuzzle : public OnceFinishedController {
public:
    SnapSlotPuzzle() { actualMiniGameID = "SnapSlotPuzzle"; }

    std::vector<engine::Handle<SnapPiece>> allPieces;
    std::vector<engine::Handle<engine::GameObject>> targets;
    float snapRadius = 0.5f;
    bool nearestMustBeOwn = false;
    engine::Vec2 boardSize{0, 0};
    bool clampDrag = true;
    float glideSeconds = 0;
    GlideMode glideMode = GlideMode::Linear;
    float checkDelay = 0;
    float exitHoldSeconds = 0;
    int heldOrder = 101;
    int restOrder = 100;
    bool stacked = false;
    int stackOrder = 50;
    float restackDelay = 0;
    int lockedOrder = 15;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";
    std::string lockReaction;
    std::string pressBlock;
    bool skipSolves = false;
    float skipCloseSeconds = 0.5f;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // Whether `piece` let go where it lies locks onto its target.
    bool Snaps(const SnapPiece& piece) const;
    void CheckGameFinished();

private:
    engine::GameObject* targetOf(const SnapPiece& piece) const;
    void Lock(SnapPiece& piece);
    void Restack();
    bool OnBoard(engine::Vec3 at) const;
    engine::Routine DelayedCheck();
    engine::Routine DelayedRestack();

    HeldPiece<SnapPiece> held_;
    engine::Vec2 pressScreen_{};
    std::vector<engine::Handle<SnapPiece>> stack_; // loose pieces, the last pressed last
    engine::RoutineHandle check_, exitHold_, restack_;
    bool checkPending_ = false;
    bool closing_ = false; // a skip laid the pieces; input waits for the finish
};

} // namespace game
