#pragma once
// Drag-and-swap: a piece pressed and dragged follows the pointer from where
// it stood, held in a box around the controller (PieceDrag). At the release
// the first collider of `mask` that a circle of `dropRadius` about the piece
// meets, other than its own, decides: a piece
// there swaps places (and place ids) with it, anything else (or nothing, or a
// click) sends it back. The puzzle is solved when every piece of
// `allObjects` is on position; the finish (or a skip, which moves nothing)
// disables every piece's collider. Data in which the pieces cannot all stand
// on allowed places at once is reported at wake.
//
// Room options (off or empty by default): `lightObjects`, lamp k shown while
// pieces 2k and 2k+1 are both on position (set after every swap; a lamp
// without its two pieces is reported at wake and left alone); `swapReaction`,
// fired after the check of every swap; `holdBlock`, the back button waits
// while a piece is held; `normalObj`/`skipObj`, swapped by a skip;
// `analyticsId`, the mini-game's name reported "completed" after a solve (a
// skip or an empty id reports nothing).

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/swap/SwapPiece.h"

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
    std::vector<engine::Handle<engine::GameObject>> lightObjects;
    std::string swapReaction;
    bool holdBlock = false;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    std::string analyticsId;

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
    void SetLights();

    HeldPiece<SwapPiece> held_;
};

} // namespace game
