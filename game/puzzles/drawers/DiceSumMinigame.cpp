/*
 * Sends a tap to the die it hit, then adds up all the faces afresh and compares the total with
 * targetSum. No running total is kept, so a value changed elsewhere counts at the next check.
 */
#include "game/puzzles/drawers/DiceSumMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void DiceSumMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    TapDie* die = o ? o->getComponent<TapDie>() : nullptr;
    if (!die) return;
    die->SetDiceValue();
    puzzle::fire("DiceClick");
    CheckFinish();
}

int DiceSumMinigame::sum() const {
    int total = 0;
    for (const auto& h : allDices)
        if (const TapDie* d = h.get()) total += d->diceValue;
    return total;
}

void DiceSumMinigame::CheckFinish() {
    // Without the empty test, no dice would add up to 0 and match a target of 0.
    if (!allDices.empty() && sum() == targetSum) Finish();
}

void DiceSumMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string DiceSumMinigame::Unsolvable() const {
    if (allDices.empty()) return "it has no dice";
    int most = 0;
    for (size_t k = 0; k < allDices.size(); ++k) {
        const TapDie* d = allDices[k].get();
        if (!d || d->faces() == 0) return "die " + std::to_string(k) + " is missing or has no faces";
        // Faces count from 1, so the least sum is the number of dice: three dice of six faces show
        // 3 to 18. Every sum between can be reached, since a die can go up by one at a time.
        most += d->faces();
    }
    const int least = static_cast<int>(allDices.size());
    if (targetSum < least || targetSum > most)
        return "its dice show " + std::to_string(least) + " to " + std::to_string(most) + ", never " +
               std::to_string(targetSum);
    return {};
}

} // namespace game
