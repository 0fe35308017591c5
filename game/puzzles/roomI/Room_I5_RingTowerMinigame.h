#pragma once
// The ring tower: a peg pressed and dragged carries its top ring (the lower
// rings wait on `tempRingHolder`); at the release the first other peg within
// 2 of it decides: the top ring moves over when that peg is empty or its
// top ring has a smaller `id`, otherwise nothing moves. The dragged peg goes
// back to its place and restacks; the tower is solved when a peg's stack
// holds all seven rings, judged at once and again 0.2 s later (after the
// receiving peg's restack). From the release to the end of that frame no
// press is taken. "piecePress" and "pieceRelease" fire at an accepted press
// and its release. A skip hides `NormalObj`, shows `SkipObj` and finishes.
// Data with fewer than seven rings, or no holder, is reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/roomI/Room_I5_TowerPeg.h"

#include <string>
#include <vector>

namespace game {

class Room_I5_RingTowerMinigame : public OnceFinishedController {
public:
    Room_I5_RingTowerMinigame() { actualMiniGameID = "Room_I5_RingTowerMinigame"; }

    static constexpr int kRings = 7;
    static constexpr float kReach = 2.0f;
    static constexpr float kRecheckSeconds = 0.2f;

    std::vector<engine::Handle<Room_I5_TowerPeg>> allPieces;
    engine::Handle<engine::GameObject> tempRingHolder;
    engine::Handle<engine::GameObject> NormalObj;
    engine::Handle<engine::GameObject> SkipObj;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";

    void start() override;
    // A hold or a judging cut short puts the rings back and opens the tower again.
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool judging() const { return judging_; }
    std::string Unsolvable() const override;

private:
    void ReturnHeldRings(Room_I5_TowerPeg& peg);
    engine::Routine CheckOnRelease(engine::Handle<Room_I5_TowerPeg> peg, engine::Vec3 start);

    engine::Handle<Room_I5_TowerPeg> tempNiz_;
    engine::Handle<Room_I5_TowerRing> tempRing_;
    PieceDrag drag_;
    bool canPress_ = false;
    bool judging_ = false;
    engine::RoutineHandle tempCor_;
};

} // namespace game
