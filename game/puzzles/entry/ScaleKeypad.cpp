/*
 * Keeps a row of digits that buttons roll round, and finishes when a press makes it equal to the
 * combination. At wake the start digits are brought into range, the windows are set to match them
 * and the base class runs last. After that a press changes one digit, redraws that window alone
 * and compares the whole row.
 */
#include "game/puzzles/entry/ScaleKeypad.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"

#include <algorithm>

namespace game {

std::vector<ScaleKeypadButton*> ScaleKeypad::buttons() const {
    return gameObject()->getComponentsInChildren<ScaleKeypadButton>(true);
}

void ScaleKeypad::awake() {
    for (size_t k = 0; k < currentCombination.size(); ++k) {
        int& d = currentCombination[k];
        if (d >= 0 && d < kDigits) continue;
        puzzle::report(actualMiniGameID, gameObject(),
                       "start digit " + std::to_string(k) + " is " + std::to_string(d) + "; it starts at 0");
        // The arithmetic in Pressed counts on digits from 0 to 9, so a start digit such as 12 is
        // replaced before it is used.
        d = 0;
    }
    if (keypadSprites.size() < currentCombination.size())
        puzzle::report(actualMiniGameID, gameObject(), "fewer digit windows than digits; the others show nothing");
    for (size_t k = 0; k < keypadSprites.size() && k < currentCombination.size(); ++k) {
        if (keypadSprites[k].numberSprites.size() < kDigits)
            puzzle::report(actualMiniGameID, gameObject(),
                           "digit window " + std::to_string(k) + " has fewer than ten pictures");
        ActivateSprite(k);
    }
    OnceFinishedController::awake();
}

// Gives the first reason found, or an empty string. The lengths are compared before the loop,
// which indexes both rows with the same k.
std::string ScaleKeypad::Unsolvable() const {
    if (finalCombination.empty()) return "the combination is empty";
    if (finalCombination.size() != currentCombination.size())
        return "the combination has " + std::to_string(finalCombination.size()) + " digits, the row " +
               std::to_string(currentCombination.size());
    const std::vector<ScaleKeypadButton*> all = buttons();
    for (size_t k = 0; k < finalCombination.size(); ++k) {
        const int d = finalCombination[k];
        if (d < 0 || d >= kDigits) return "combination digit " + std::to_string(k) + " is " + std::to_string(d);
        // A digit that already stands right needs no button. Otherwise one button of either
        // direction will do, since the digits form a ring: from 3 to 7 with only a down button
        // takes six presses, by way of 0 and 9.
        const bool reachable = d == currentCombination[k] ||
                               std::any_of(all.begin(), all.end(), [k](const ScaleKeypadButton* b) {
                                   return b->ID == static_cast<int>(k);
                               });
        if (!reachable) return "digit " + std::to_string(k) + " has no button";
    }
    return {};
}

void ScaleKeypad::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    const ScaleKeypadButton* button = o ? o->getComponent<ScaleKeypadButton>() : nullptr;
    // An ID outside the row is ignored, which keeps the index below within bounds.
    if (!button || button->ID < 0 || static_cast<size_t>(button->ID) >= currentCombination.size()) return;
    const size_t k = static_cast<size_t>(button->ID);
    // Going down adds 9 instead of taking 1 away, because -1 % 10 is -1 in C++. So 0 becomes 9 %
    // 10 = 9, 5 becomes 14 % 10 = 4, and going up 9 becomes 10 % 10 = 0.
    currentCombination[k] = (currentCombination[k] + (button->up ? 1 : kDigits - 1)) % kDigits;
    ActivateSprite(k);
    CheckFinish();
}

void ScaleKeypad::ActivateSprite(size_t digit) {
    // A row may have more digits than windows; the extra digits still count, but have no picture
    // to switch.
    if (digit >= keypadSprites.size()) return;
    const auto& pictures = keypadSprites[digit].numberSprites;
    for (size_t v = 0; v < pictures.size(); ++v)
        if (engine::GameObject* p = pictures[v].get())
            p->setActive(static_cast<int>(v) == currentCombination[digit]);
}

void ScaleKeypad::CheckFinish() {
    // Comparing the vectors compares their lengths too, so rows of unequal length never match.
    if (!finalCombination.empty() && currentCombination == finalCombination) Finish();
}

void ScaleKeypad::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
