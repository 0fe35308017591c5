#pragma once
// Dice: a tap on a die turns it to its next face and fires "DiceClick"; the
// first tap after which the faces of `allDices` add up to exactly
// `targetSum` finishes the puzzle (a start that already adds up does not).
// A skip finishes with the faces as they are. Data with no dice, a die
// without faces or a sum the dice cannot show is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drawers/TapDie.h"

#include <string>
#include <vector>

namespace game {

class DiceSumMinigame : public OnceFinishedController {
public:
    DiceSumMinigame() { actualMiniGameID = "DiceSumMinigame"; }

    std::vector<engine::Handle<TapDie>> allDices;
    int targetSum = 16;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    int sum() const;
    std::string Unsolvable() const override;
};

} // namespace game
