#pragma once
// A sliding board: a pressed piece steps one cell each time the pointer has
// travelled `dragRange` screen pixels from where the step's drag began
// (vertical before horizontal), when SlidingPiece allows the step; each step
// is instant, fires "pieceSlide" and keeps the close-up open 0.06 s longer.
// The solve is tested at every release: every cell with a `slotIndex` holds
// its piece. Solved by play it shows `positiveFeedback`; a skip hides
// `normalObj`, shows `skipObj` and finishes. The back button waits while a
// piece is pressed ("press").
//
// `dragRange` is set at start to 0.7 world units in screen pixels of the main
// camera. Boards whose cells ask for pieces they do not have are reported
// with the room object when the board wakes; pieces whose colliders are off
// wait for the scene's TurnOnMG, which is logged too.

#include "engine/core/Handle.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/sliding/SlidingCell.h"
#include "game/puzzles/sliding/SlidingPiece.h"

#include <string>
#include <vector>

namespace game {

class SlidingBoard : public OnceFinishedController {
public:
    SlidingBoard() { actualMiniGameID = "SlidingBoard"; }

    std::vector<engine::Handle<SlidingCell>> allTriggers;
    std::vector<engine::Handle<SlidingPiece>> allPieces;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    engine::Handle<engine::GameObject> positiveFeedback;
    float dragRange = 30;               // screen pixels per step
    float targetDragWorldDistance = 0.7f; // world units per step, turned into dragRange at start
    float closeBlockSeconds = 0.06f;
    std::string slideReaction = "pieceSlide";

    void awake() override;
    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void MovePiece(int direction);
    void CheckTriggers();
    bool GameCompleted() const;
    void TurnOnMG();
    // Why the cells can never all be correct, or empty.
    std::string Unsolvable() const override;

private:
    engine::Handle<SlidingPiece> tempSlidingPiece_;
    engine::Vec2 startDragPos_{};
    engine::Vec2 lastMousePos_{};
};

} // namespace game
