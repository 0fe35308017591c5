#pragma once
// Triple lock: three dials of ten positions (36 degrees apart) write the
// digits of the chosen group (`mainOrder`) of `currentCombination`, digit
// 3 x group + dial. A press on a group button chooses its group and shows
// only that group's marker of `finalOrderLines`; a dial turns by the finger
// (FingerTurn) and, let go, snaps in `lerpDuration` (the back button held
// under "SnapToAngle") to the nearest position k (angle / 36 rounded half
// to even), writing digit (10 - k) mod 10 and showing it on its display
// (child d of `displayNumbers` at the digit shows d). At the end of the
// frame after a snap the combination is compared with `finalCombination`;
// equal finishes. Presses and releases wait during a snap. A skip finishes;
// no sound, no reaction. A snap cut short by the close-up closing ends on
// its position. Combinations of different lengths or not in groups of
// three, displays short of digits, digits out of 0..9, and wanted digits no
// dial or button can reach are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/FingerTurn.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/triplelock/TripleLockButton.h"
#include "game/puzzles/triplelock/TripleLockDial.h"

#include <string>
#include <vector>

namespace game {

class TripleLockMinigame : public OnceFinishedController {
public:
    static constexpr float kStepDegrees = 36.0f;

    TripleLockMinigame() { actualMiniGameID = "TripleLockMinigame"; }

    int mainOrder = 0;
    std::vector<int> currentCombination;
    std::vector<int> finalCombination;
    std::vector<engine::Handle<engine::GameObject>> finalOrderLines;
    std::vector<engine::Handle<engine::GameObject>> displayNumbers;
    float lerpDuration = 0.15f;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void SetMainOrder(int group);
    void SetNumber(const TripleLockDial& dial, int position);
    void SetNumberDisplay(int index, int digit);
    void CheckFinish();
    bool snapping() const { return snap_.active; }
    // The position a dial at `degrees` snaps to (0 to 10).
    static int SnapPosition(float degrees);

private:
    struct Snap {
        bool active = false;
        engine::Handle<TripleLockDial> dial;
        float target = 0;
    };

    engine::Routine SnapToAngle();
    void EndSnap();

    engine::Handle<TripleLockDial> tempPiece_;
    engine::Handle<TripleLockButton> tempButton_;
    puzzle::FingerTurn turn_;
    Snap snap_;
    engine::RoutineHandle routine_;
};

} // namespace game
