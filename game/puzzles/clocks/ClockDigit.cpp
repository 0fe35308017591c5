/*
 * Steps a digit through its faces and passes the outcome on, first to the open mini-game as a hint
 * step, then to the clock above it in the hierarchy. Taps need an open mini-game, while the check
 * at start reaches the clock without one.
 */
#include "game/puzzles/clocks/ClockDigit.h"

#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/puzzles/clocks/DigitalClockMinigame.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {

MinigameObject* currentMinigame() {
    MinigameController* hub = MinigameController::instance.get();
    return hub ? hub->currentMinigame.get() : nullptr;
}

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

} // namespace

void ClockDigit::start() { CheckFinish(); }

void ClockDigit::Released(bool isClick) {
    MinigameObject* m = currentMinigame();
    if (!m) return;
    // Tested before the step, because stepping a digit that is already right would take it off its
    // target.
    if (m->isHintPlaying() && onTarget()) {
        m->RepeatKeypadHint();
        return;
    }
    if (correct_ || !isClick) return;
    ++currentIndex;
    puzzle::fire("keypadClick");
    NumClick();
}

void ClockDigit::NumClick() {
    // Wraps the index after the step: with ten faces, 9 becomes 10, exceeds 9 and returns to 0.
    if (currentIndex > static_cast<int>(numbers.size()) - 1 || currentIndex < 0) currentIndex = 0;
    for (size_t k = 0; k < numbers.size(); ++k) show(numbers[k], static_cast<int>(k) == currentIndex);
    CheckFinish();
}

void ClockDigit::CheckFinish() {
    if (MinigameObject* m = currentMinigame()) m->SetStepDone(ID, onTarget());
    if (DigitalClockMinigame* clock = gameObject()->getComponentInParent<DigitalClockMinigame>()) clock->CheckFinish();
}

void ClockDigit::SetAllGreen() {
    show(crvenaStrelica, false);
    show(narandzastaStrelica, false);
    show(zelenaStrelica, true);
}

} // namespace game
