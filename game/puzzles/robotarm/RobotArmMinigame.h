#pragma once
// The robot arm: a tap on a segment turns it to its next angle. Each time
// a segment's turn ends, every watcher of `fakeTargets` shows its pictures
// and every watcher of `targetPieces` is counted when on its target; solved
// once all are at once (with none, the first turn to end solves it). A skip
// finishes with the arm where it is. Plays no sound, fires nothing and keeps
// the back button free. Watchers without a decoy picture, segments that
// cannot turn, and an arm whose angles bring no setting of every target
// watcher onto its target are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/robotarm/ArmSegment.h"
#include "game/puzzles/robotarm/ArmTarget.h"

#include <string>
#include <vector>

namespace game {

class RobotArmMinigame : public OnceFinishedController {
public:
    RobotArmMinigame() { actualMiniGameID = "RobotArmMinigame"; }

    std::vector<engine::Handle<ArmSegment>> allPieces;
    std::vector<engine::Handle<ArmTarget>> targetPieces;
    std::vector<engine::Handle<ArmTarget>> fakeTargets;
    int counter = 0;

    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;
    // By segment, an angle of its list that together put every target
    // watcher on its target; empty when none does, or when there are too
    // many settings to try (then `gaveUp`).
    std::vector<float> ReachingSetting(bool* gaveUp = nullptr) const;
};

} // namespace game
