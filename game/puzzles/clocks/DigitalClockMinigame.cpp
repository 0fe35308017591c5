/*
 * Remembers the digit under the press and hands it the release, while the digits themselves call
 * back into CheckFinish when they start or step. The keypad block opened by a press on a digit is
 * closed by the matching release.
 */
#include "game/puzzles/clocks/DigitalClockMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void DigitalClockMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempNumber_ = o ? o->getComponent<ClockDigit>() : nullptr;
    if (tempNumber_.get()) PressKeypad();
}

void DigitalClockMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (ClockDigit* digit = tempNumber_.get()) {
        puzzle::fire(releaseReaction);
        // This call can run through the digit's check into Finish before it returns; the keypad
        // release below still follows.
        digit->Released(isClick);
        ReleaseKeypad(0.2f);
    }
    tempNumber_ = nullptr;
}

void DigitalClockMinigame::CheckFinish() {
    // Each digit asks for this check, so the solved test keeps a repeated call from finishing
    // again.
    if (solved() || !puzzle::every(numbers, [](const ClockDigit& digit) { return digit.onTarget(); })) return;
    for (const engine::Handle<ClockDigit>& h : numbers) h->SetAllGreen();
    Finish();
}

void DigitalClockMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string DigitalClockMinigame::Unsolvable() const {
    for (size_t k = 0; k < numbers.size(); ++k) {
        const ClockDigit* digit = numbers[k].get();
        if (!digit) return "digit " + std::to_string(k) + " is missing";
        // Taps wrap inside the face list, so ten faces allow targets 0 to 9 only.
        if (digit->finishIndex < 0 || digit->finishIndex >= static_cast<int>(digit->numbers.size()))
            return "digit " + digit->gameObject()->name() + " has no face " + std::to_string(digit->finishIndex);
    }
    return {};
}

} // namespace game
