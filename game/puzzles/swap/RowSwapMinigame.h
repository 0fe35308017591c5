#pragma once
// Row-swap: a pressed piece is dragged along its row (y kept, x within
// `rowHalfWidth` of the controller, three quarters of it on 4:3 screens).
// At the release (a tap too) a partner is looked for: with `nearestInRow`
// the nearest other piece of the same `up` row closer than `rowReach` (ties:
// the earlier piece), else the first collider of `mask` within
// `partnerRadius` of the piece that is not its own, when it is a piece. With
// a partner the two exchange `currentID` and slide, the held piece onto the
// partner's place and the partner onto the held piece's start; without one
// the piece slides back. Slides take `slideSeconds`; input waits meanwhile,
// `slideBlock` is blocked, and the finish test runs when they end.
// Solved when every piece is right, or with `valueRule` when the values of
// the first five pieces by place read a > b > c = d > e (fewer than five
// pieces never solve, and are reported at wake like values that cannot
// read so). A press fires `pressReaction` and blocks `pressBlock` until the
// release; a release with a piece fires `releaseReaction`. Orders: `heldOrder`
// while held, `slideOrder` and `slideOrder` - 1 (the partner) while sliding,
// `restOrder` after; a slide back blocks `returnBlock` when set. The finish takes the colliders off; a skip hides
// `normalObj` and shows `skipObj` (when set). A close-up closed mid-slide
// ends the slide at once; a piece held then goes back.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/swap/RowPiece.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class RowSwapMinigame : public OnceFinishedController {
public:
    RowSwapMinigame() { actualMiniGameID = "RowSwapMinigame"; }

    int mask = -1;
    std::vector<engine::Handle<RowPiece>> allPieces; // with `valueRule`, kept sorted by place
    float rowHalfWidth = 6;
    float partnerRadius = 0.2f;
    bool nearestInRow = false;
    float rowReach = 1.0f;
    bool valueRule = false;
    float slideSeconds = 0.15f;
    int heldOrder = 3;
    int slideOrder = 2;
    int restOrder = 2;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";
    std::string pressBlock = "press";
    std::string slideBlock = "moveToPos";
    std::string returnBlock; // blocked by a slide back instead; empty: `slideBlock`
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    RowPiece* Partner(const RowPiece& piece) const;
    bool Solved() const;
    bool sliding() const { return sliding_; }

protected:
    void OnFinish() override;

private:
    struct Move {
        engine::Handle<RowPiece> piece;
        engine::Vec3 to{};
    };
    void StartSlide(std::vector<Move> moves, const std::string& block);
    engine::Routine Slide();
    void EndSlide();
    void SortPieces();

    HeldPiece<RowPiece> held_;
    std::vector<Move> moves_;
    std::string blocked_;
    bool sliding_ = false;
    engine::RoutineHandle slide_;
};

} // namespace game
