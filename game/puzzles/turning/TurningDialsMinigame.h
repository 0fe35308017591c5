#pragma once
// Turning dials (a safe's dials): a press on a dial fires `pressReaction`,
// advances it one state and turns it there the shorter way in
// `turnSeconds` on the `easeType` curve, holding the block "rotatePiece".
// While a dial turns, presses are ignored. After `settleFrames` end-of-frame
// waits (so that colliders on the dial have moved) the block is lifted,
// `turnedReaction` fires and Turned() runs; here it finishes the puzzle when
// every dial is on its place. A skip finishes and turns nothing. Dials whose
// solution is no state they have, or an easing id that is no curve, are
// reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/turning/TurningDial.h"

#include <string>
#include <vector>

namespace game {

class TurningDialsMinigame : public OnceFinishedController {
public:
    TurningDialsMinigame() { actualMiniGameID = "TurningDialsMinigame"; }

    int easeType = 0;
    std::vector<engine::Handle<TurningDial>> allPieces;
    float turnSeconds = 0.15f;
    int settleFrames = 0;
    std::string pressReaction = "piecePress";
    std::string turnedReaction;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    virtual void CheckFinish();
    bool turning() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

protected:
    virtual void Turned() { CheckFinish(); }

private:
    engine::Routine Turn(engine::Handle<TurningDial> dial);

    engine::RoutineHandle tempCor_;
    engine::Handle<TurningDial> turningDial_;
};

} // namespace game
