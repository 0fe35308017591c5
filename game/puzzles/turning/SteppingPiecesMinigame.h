#pragma once
// Stepping pieces (the pyramid of Room J5): a press on a piece advances it
// and moves it in a straight line at even speed (keeping its depth) to its next position in
// `moveSeconds` (block "movePiece"); `pressReaction` fires once the move has
// started. While a piece
// moves, presses are ignored. After each move the puzzle finishes when every
// piece is on its place. A skip finishes and moves nothing. A piece without
// positions, or whose solution is none of them, is reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/turning/SteppingPiece.h"

#include <string>
#include <vector>

namespace game {

class SteppingPiecesMinigame : public OnceFinishedController {
public:
    SteppingPiecesMinigame() { actualMiniGameID = "SteppingPiecesMinigame"; }

    std::vector<engine::Handle<SteppingPiece>> allPieces;
    float moveSeconds = 0.18f;
    std::string pressReaction = "piecePress";

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool moving() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

private:
    engine::Routine Move(engine::Handle<SteppingPiece> piece, engine::Vec3 to);

    engine::RoutineHandle tempCor_;
    engine::Handle<SteppingPiece> movingPiece_;
};

} // namespace game
