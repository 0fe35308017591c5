#pragma once
// Pigpen dial: a dial of eight symbols turned by the finger (FingerTurn)
// snaps on release to the nearest 45 degrees (the angle / 45 rounded half to
// even) in `lerpDuration`, the back button held under "SnapToAngle", and
// writes its letter (the step modulo 8) into the next of `PigPenSlots`: the
// slot's cursor mark (child 0) goes, the letter's symbol (child letter + 1)
// shows, and the next slot's cursor shows. After the last slot the letters
// are compared with `correctLetter`: equal finishes; otherwise the slots are
// wiped 0.5 s later (Restart by name, the back button held under "Restart").
// The reset button wipes them at once. Presses wait during a snap or a
// pending wipe. A skip finishes and leaves the slots as they are; no sound,
// no reaction. A snap cut short by the close-up closing ends on its angle.
// Slots short of symbols, a slot count other than the solution's length,
// letters out of 0..7 and a missing dial are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/FingerTurn.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/mirrors/Room_R2_PigPenRotatePiece.h"

#include <string>
#include <vector>

namespace game {

class Room_R2_PigPenController : public OnceFinishedController {
public:
    static constexpr float kStepDegrees = 45.0f;
    static constexpr int kLetters = 8;
    static constexpr float kRestartDelay = 0.5f;

    Room_R2_PigPenController() { actualMiniGameID = "Room_R2_PigPenController"; }

    std::vector<engine::Handle<engine::GameObject>> PigPenSlots;
    float lerpDuration = 0.15f;
    int currentIndex = 0;
    std::vector<int> currentLetter;
    std::vector<int> correctLetter{0, 2, 4, 6, 1, 3};
    bool restarting = false;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void Restart();
    void SetLetter(int letter);
    void CheckFinish();
    bool snapping() const { return snap_.active; }
    const Room_R2_PigPenRotatePiece* tempPiece() const { return tempPiece_.get(); }
    // The step a dial at `degrees` snaps to (0 to 8).
    static int SnapStep(float degrees);

private:
    struct Snap {
        bool active = false;
        engine::Handle<Room_R2_PigPenRotatePiece> dial;
        float target = 0;
    };

    bool refusing() const { return solved() || restarting || snap_.active; }
    engine::Routine SnapToAngle();
    void EndSnap();

    engine::Handle<Room_R2_PigPenRotatePiece> tempPiece_;
    puzzle::FingerTurn turn_;
    Snap snap_;
    engine::RoutineHandle routine_;
};

} // namespace game
