/*
 * Collects three tapped symbols and judges them together. A press remembers a field, and a release
 * on the same field adds it to clickedBlocks_, redraws the rows and, at the third, calls
 * CheckSolution. A wrong triple sets blockClick_, which keeps presses and releases out until
 * ResetDisplay clears it, after the wait or when the close-up shuts.
 */
#include "game/puzzles/entry/ElementLockbox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/entry/ElementField.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
constexpr const char* kWrongWait = "ResetDisplay";
}

void ElementLockbox::awake() {
    ElementDisplay* display = displayController.get();
    if (!display) {
        puzzle::report(actualMiniGameID, gameObject(), "no display; the chosen symbols are not shown");
    } else {
        // Stops at the shorter of the two lengths; a solution that is too short is reported by
        // Unsolvable.
        for (size_t row = 0; row < kRows && row < solutionBlocks.size(); ++row)
            if (!display->HasPicture(row, solutionBlocks[row]))
                puzzle::report(actualMiniGameID, gameObject(),
                               "display row " + std::to_string(row) + " has no picture of " +
                                   std::string(engine::enumName(solutionBlocks[row])));
        display->HideAll();
    }
    OnceFinishedController::awake();
}

std::string ElementLockbox::Unsolvable() const {
    if (solutionBlocks.size() < kRows)
        return "the solution has " + std::to_string(solutionBlocks.size()) + " symbols, three are needed";
    std::vector<ElementField*> tappable;
    // The display's pictures carry an ElementField as well. Only fields with a collider can be hit
    // by a press, so the others must not count as a way to enter a symbol.
    for (ElementField* f : gameObject()->getComponentsInChildren<ElementField>(true))
        if (f->gameObject()->getComponent<engine::Collider2D>()) tappable.push_back(f);
    for (size_t k = 0; k < kRows; ++k) {
        const ElementType wanted = solutionBlocks[k];
        if (std::none_of(tappable.begin(), tappable.end(),
                         [wanted](const ElementField* f) { return f->fieldType == wanted; }))
            return "no field carries " + std::string(engine::enumName(wanted)) + ", symbol " + std::to_string(k) +
                   " of the solution";
    }
    return {};
}

ElementField* ElementLockbox::fieldOf(engine::GameObject* o) const {
    return o ? o->getComponent<ElementField>() : nullptr;
}

void ElementLockbox::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    tempBlock_ = nullptr; // a press off the fields chooses nothing at its release
    if (solved() || blockClick_) return;
    ElementField* field = fieldOf(hit.gameObject());
    if (!field) return;
    tempBlock_ = field;
    BlockAnimation(kPressBlock);
}

void ElementLockbox::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || blockClick_) return;
    ElementField* pressed = tempBlock_.get();
    if (pressed && fieldOf(hit.gameObject()) == pressed) {
        // Keeps the list at three entries at most, one for each row.
        if (clickedBlocks_.size() < kRows) clickedBlocks_.emplace_back(pressed);
        ShowOnDisplay();
    }
    tempBlock_ = nullptr;
    // Also reached when this release brought a wrong third symbol: blockClick_ is set by then, but
    // the press block still has to be lifted.
    UnblockAnimation(kPressBlock);
}

void ElementLockbox::ShowOnDisplay() {
    if (ElementDisplay* display = displayController.get())
        for (size_t k = 0; k < clickedBlocks_.size(); ++k)
            if (const ElementField* f = clickedBlocks_[k].get()) display->ShowRow(k, f->fieldType);
    if (clickedBlocks_.size() == kRows) CheckSolution();
    puzzle::fire("field_pressed");
}

// Reads three entries without checking the list's length, so it may be called only once all three
// are chosen. With Fire, Water, Wind as the solution, Fire, Water, Snow fails at k = 2 and starts
// the wait.
void ElementLockbox::CheckSolution() {
    for (size_t k = 0; k < kRows; ++k) {
        const ElementField* f = clickedBlocks_[k].get();
        if (k >= solutionBlocks.size() || !f || f->fieldType != solutionBlocks[k]) {
            blockClick_ = true;
            // Ends an earlier wait, so that two of them never wipe the rows in turn.
            stopRoutine(wrongWait_);
            wrongWait_ = startRoutine(WrongWait(), kWrongWait);
            return;
        }
    }
    Finish();
    puzzle::fire("field_pressed");
}

engine::Routine ElementLockbox::WrongWait() {
    co_await engine::WaitSeconds{wrongSeconds};
    ResetDisplay();
}

void ElementLockbox::ResetDisplay() {
    if (ElementDisplay* display = displayController.get()) display->HideAll();
    clickedBlocks_.clear();
    puzzle::fire("field_pressed_wrong");
    // Cleared last, so inputClosed() still holds while the reaction fires.
    blockClick_ = false;
}

void ElementLockbox::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    UnblockAnimation(kPressBlock); // a press cut short by the close
    tempBlock_ = nullptr;
    // Without a wrong wait, the one or two symbols already chosen are kept.
    if (blockClick_) {
        // The routine is stopped so that it does not wipe the rows and fire the reaction again.
        stopRoutine(wrongWait_);
        ResetDisplay();
    }
}

void ElementLockbox::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
