#pragma once
// Lasers turned by the finger like the rings of the angle-window design. In
// every frame of a turn each laser's light shows while its angle lies within
// `angleThreshold` degrees of its snap angle (ends included) and hides
// otherwise; the frame in which every laser is aligned finishes the puzzle,
// while the finger is still down. Nothing is snapped. A laser with
// `limitAngles` is never grabbed. Before the first turn the lights show as
// the scene sets them; a skip finishes and leaves them so. No reaction, no
// sound, no back-button block. Data with no laser, a missing laser or pivot,
// or a fixed laser out of alignment is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/rotation/LaserRing.h"

#include <string>
#include <vector>

namespace game {

class LaserRingsMinigame : public OnceFinishedController {
public:
    LaserRingsMinigame() { actualMiniGameID = "LaserRingsMinigame"; }

    std::vector<engine::Handle<LaserRing>> allLasers;
    float angleThreshold = 5.0f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void MiniGameSkipped() override;
    void UpdateLaserLights();
    bool CheckAllLasersAligned() const;
    std::string Unsolvable() const override;

private:
    bool Aligned(const LaserRing& laser) const { return laser.OffSnap() <= angleThreshold; }

    engine::Handle<LaserRing> tempPiece_;
};

} // namespace game
