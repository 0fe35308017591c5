#pragma once
// Lens row: a press on a lens steps it to its next state and turns it there
// (60 degrees, the shorter way, eased by `easeType` over `turnSeconds`,
// "rotateLens" held), firing "LensRotate"; presses wait while a lens turns.
// The row is solved at the end of the turn that leaves every lens on its
// target. A skip hides `normalObj`, shows `skipObj` and finishes. A lens
// whose angle does not show its state, or whose target is no state, and an
// easing id that is no curve are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/lenses/Lens.h"

#include <string>
#include <vector>

namespace game {

class LensRowMinigame : public OnceFinishedController {
public:
    LensRowMinigame() { actualMiniGameID = "LensRowMinigame"; }

    std::vector<engine::Handle<Lens>> allLens;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    int easeType = 0;
    float turnSeconds = 0.35f;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool turning() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

private:
    engine::Routine rotateLens(engine::Handle<Lens> lens);

    engine::RoutineHandle tempCor_;
    bool recheck_ = false; // a turn was cut short: its check runs once the row is back
};

} // namespace game
