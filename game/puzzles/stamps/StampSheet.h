#pragma once
// The stamp sheet: a tap on a stamp moves it onto the sheet's stamping spot
// (print 0) and back, 0.15 s each way growing by 0.4 and a 0.1 s pause,
// leaving its print; its id joins `currentPattern` once. After each stamping
// the target sets still open are compared with the sheet in list order,
// regardless of the order of the stamps: the first that holds exactly the
// sheet's ids is done, a copy of the sheet (the parent of print 0) flies to
// its `finalPos` in 0.35 s and stays there, and the sheet is cleared. The
// red stamp on a sheet with prints rejects it: 0.2 s there, 0.1 s, the red
// print, 0.2 s back, 0.35 s, the sheet cleared with the curled paper shown
// for 0.35 s. Presses wait while any of this runs, and the back button is
// held by its name. Solved once every set is done; a skip just finishes. A
// close-up shut mid-way ends the running step at once. Sets that no stamps
// can make, stamps or sets without prints, and a sheet without a red stamp
// are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/stamps/StampPiece.h"
#include "game/puzzles/stamps/StampSet.h"

#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class StampSheet : public OnceFinishedController {
public:
    StampSheet() { actualMiniGameID = "StampSheet"; }

    std::vector<int> currentPattern;
    std::vector<StampSet> allFinalPatterns;
    std::vector<engine::Handle<engine::GameObject>> stampGraphics;
    engine::Handle<engine::GameObject> redStampOjb;
    engine::Handle<engine::GameObject> curledPaper;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void CheckPattern();
    void ClearCurrentPattern();
    void CheckFinish();
    // Same length and, sorted, the same ids.
    static bool AreListsEqual(std::vector<int> a, std::vector<int> b);
    bool busy() const { return busy_; }

private:
    engine::Routine MoveStamp(StampPiece& stamp);
    engine::Routine RedStamp(StampPiece& stamp);
    engine::Routine MovePattern(engine::GameObject& copy, engine::Vec3 to);
    // The stamp from where it stands to the stamping spot (`out`) or back to
    // its start, over `seconds`, its scale growing by 0.4 or back to `scale`.
    engine::Routine Swing(StampPiece& stamp, float seconds, bool out, engine::Vec3 scale);
    void PutBack(StampPiece& stamp, engine::Vec3 scale);
    void Run(engine::Routine routine, const char* block, std::function<void()> settle);
    void EndRun();
    void ShowPrint(size_t index, bool shown);
    engine::GameObject* sheet() const;

    bool busy_ = false;
    std::string block_;
    std::function<void()> settle_; // brings the running step to its end at once
    engine::RoutineHandle tempCor_;
};

} // namespace game
