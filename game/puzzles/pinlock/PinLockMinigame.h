#pragma once
// Pin lock: the paperclip is dragged sideways only, left of the controller
// by at most 9 world units (6.75 on 4:3 screens), trailing the finger by a
// fifth of the way each hold. When its tip `VrhSpajalice` enters a pin
// (strictly within 0.5 in x) that it was not last in, the pin is checked and
// then raised: a pin not up is recorded ("klipUp") among the last six; the
// lock opens when they are `wanted` (4, 5, 3, 6, 2, 1), and a pin that breaks
// the order lowers every pin and starts over (only that pin then stands up;
// the first pin of the code alone lowers all others). A click sends the clip
// back to where it was picked up; "piecePress" and "pieceRelease" mark the
// hold. A skip finishes with the pins as they are. Data the clip cannot open
// (pins too close, off its track, missing from the code, or laid out so that
// the code's order must pass a pin that is still down) is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/pinlock/LockClip.h"
#include "game/puzzles/pinlock/LockPin.h"

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class PinLockMinigame : public OnceFinishedController {
public:
    PinLockMinigame() { actualMiniGameID = "PinLockMinigame"; }

    engine::Handle<engine::GameObject> VrhSpajalice;
    std::vector<engine::Handle<LockPin>> klipObjects;
    std::vector<int> wanted{4, 5, 3, 6, 2, 1};
    float trail = 0.2f; // the part of the way to the finger the clip moves each hold

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void MoveKlips();
    void CheckFinish(LockPin& lockerKlip);
    // How far left of the controller the clip may go.
    float trackLength() const;
    std::string Unsolvable() const override;

    int brojac() const { return brojac_; }
    const std::vector<int>& current() const { return current_; }

private:
    void LowerAll();

    engine::Handle<LockClip> tempPiece_;
    engine::Handle<LockPin> oldClosestKlip_;
    std::vector<int> current_;
    int brojac_ = 0;
    engine::Vec3 tempStartPosition_{};
    engine::Vec3 pressPoint_{};
};

} // namespace game
