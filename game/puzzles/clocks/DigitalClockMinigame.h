#pragma once
// Digital clock: a tap on a `ClockDigit` holds the keypad block from the
// press; its release fires "PieceRelease", lets the digit step (a counted
// tap) and ends the block 0.2 s later. Solved when every digit of `numbers`
// shows its target: every digit's arrows turn green, then the finish (a
// clock laid out solved finishes once its close-up opens). A skip finishes
// with digits and arrows unchanged. A digit whose target is not among its
// faces is reported at wake.

#include "game/puzzles/clocks/ClockDigit.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <string>
#include <vector>

namespace game {

class DigitalClockMinigame : public OnceFinishedController {
public:
    DigitalClockMinigame() { actualMiniGameID = "DigitalClockMinigame"; }

    std::vector<engine::Handle<ClockDigit>> numbers;
    std::string releaseReaction = "PieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    engine::Handle<ClockDigit> tempNumber_;
};

} // namespace game
