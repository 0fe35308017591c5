/*
 * Turns key presses into letters on a row of displays and tests the row when enter is pressed.
 * Pressed sends a letter key to TypeLetter, which writes the letter and moves `currentLetterIndex`
 * on, and an enter key to EnterPress, which goes on to CheckFinish. A wrong row sets
 * `blockWaitReset`, which shuts out keys and enter until the delayed Reset clears it.
 */
#include "game/puzzles/letters/LetterDisplaysMinigame.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
// Used both to schedule and to cancel the call, and equal to the name Reset is registered under in
// LetterTypes.cpp; change them together.
constexpr const char* kResetCall = "Reset";

void showObject(LetterDisplay* display, bool on) {
    if (display) display->gameObject()->setActive(on);
}
} // namespace

void LetterDisplaysMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (blockWaitReset || solved()) return;
    engine::GameObject* o = hit.gameObject();
    LetterKey* key = o ? o->getComponent<LetterKey>() : nullptr;
    if (!key) return;
    key->SetPressState(true);
    if (key->enterButton) EnterPress();
    else TypeLetter(key->ID);
}

void LetterDisplaysMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Every key is lifted, not just the one hit, since the pointer may have slid off the pressed
    // key before the release.
    for (const auto& h : allButtons)
        if (LetterKey* key = h.get()) key->SetPressState(false);
}

void LetterDisplaysMinigame::TypeLetter(int id) {
    if (displays.empty()) return;
    if (LetterDisplay* display = displays.at(static_cast<size_t>(currentLetterIndex)).get()) display->SetLetter(id);
    // With three displays the index runs 0, 1, 2 and then stays at 2, so a fourth letter lands on
    // the last display again.
    currentLetterIndex = std::min(currentLetterIndex + 1, lastIndex());
    showObject(displays.at(static_cast<size_t>(currentLetterIndex)).get(), true);
}

void LetterDisplaysMinigame::EnterPress() {
    if (blockWaitReset || solved() || currentLetterIndex == 0) return;
    // Going back to 0 before the test makes a second enter do nothing until another letter is
    // typed.
    currentLetterIndex = 0;
    CheckFinish();
}

void LetterDisplaysMinigame::CheckFinish() {
    // all_of is true for an empty list, hence the separate emptiness test; a missing display
    // counts as wrong.
    const bool right = !displays.empty() && std::all_of(displays.begin(), displays.end(), [this](const auto& h) {
        return h.get() && h->currentID == answerID;
    });
    if (right) {
        Finish();
        return;
    }
    blockWaitReset = true;
    SetColorToDisplays(badColor);
    invoke(kResetCall, resetDelay);
}

void LetterDisplaysMinigame::Reset() {
    for (const auto& h : displays)
        if (LetterDisplay* display = h.get()) {
            display->SetLetter(-1);
            showObject(display, false);
        }
    blockWaitReset = false;
    currentLetterIndex = 0;
    if (!displays.empty()) showObject(displays.front().get(), true);
    SetColorToDisplays(kWhite);
}

void LetterDisplaysMinigame::SetColorToDisplays(engine::Color colour) {
    for (const auto& h : displays)
        if (LetterDisplay* display = h.get()) display->SetAllLettersColor(colour);
}

void LetterDisplaysMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void LetterDisplaysMinigame::OnFinish() {
    // a wrong entry's reset pending at a skip would take the good colour away again
    cancelInvoke(kResetCall);
    // The cancelled Reset would have lifted this block, so it is lifted here.
    blockWaitReset = false;
    SetColorToDisplays(goodColor);
}

std::string LetterDisplaysMinigame::Unsolvable() const {
    if (displays.empty()) return "it has no displays";
    for (size_t k = 0; k < displays.size(); ++k) {
        const LetterDisplay* display = displays[k].get();
        if (!display) return "display " + std::to_string(k) + " is missing";
        if (!display->hasLetter(answerID))
            return "display " + std::to_string(k) + " has no letter " + std::to_string(answerID);
    }
    // The `ID` of an enter key does not count, because Pressed looks at `enterButton` first: with
    // answer 4, an enter key whose ID is 4 still writes nothing.
    bool writesAnswer = false, enter = false;
    for (const auto& h : allButtons)
        if (const LetterKey* key = h.get()) {
            enter = enter || key->enterButton;
            writesAnswer = writesAnswer || (!key->enterButton && key->ID == answerID);
        }
    if (!writesAnswer) return "no key writes letter " + std::to_string(answerID);
    if (!enter) return "it has no enter key";
    return {};
}

} // namespace game
