#pragma once
// Analog clock: a pressed hand turns with the pointer (through the engine's
// main camera) from the first hold on; let go, it is judged in its window,
// and the clock is solved when every hand of `kazaljke` is on position. No
// sound, no reaction. A skip finishes with the hands where they are. Hands
// without a pivot, or two hands of one kind, are reported at wake.

#include "game/puzzles/clocks/ClockHand.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <string>
#include <vector>

namespace game {

class AnalogClockMinigame : public OnceFinishedController {
public:
    AnalogClockMinigame() { actualMiniGameID = "AnalogClockMinigame"; }

    std::vector<engine::Handle<ClockHand>> kazaljke;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    engine::Handle<ClockHand> kazaljka_;
};

} // namespace game
