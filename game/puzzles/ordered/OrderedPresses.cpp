/*
 * Matches presses against the code through a sliding window, `current_`, which holds as many
 * numbers as the code. Pressed() remembers the key in `button_`, and CheckFinish() reads it from
 * there, called from Released() or, with `judgeAtPress`, from Pressed() itself. `brojac_` counts
 * the presses since the window was last cleared, which tells the reset rule how much of the window
 * to compare. The exit hold runs beside this as its own routine.
 */
#include "game/puzzles/ordered/OrderedPresses.h"

#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {
constexpr int kEmpty = INT_MIN; // a window place no key fills
constexpr const char* kExitBlock = "EnableExitFromZZ";
}

bool OrderedPresses::hasKey(int value) const {
    return std::any_of(buttons.begin(), buttons.end(), [value](const engine::Handle<OrderedPressKey>& key) {
        return key.get() && key->ButtonIndex() == value;
    });
}

bool OrderedPresses::solvable() const {
    // The empty test is needed because all_of is true for an empty range.
    return !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [this](int v) { return hasKey(v); });
}

void OrderedPresses::awake() {
    clearWindow();
    if (solvable()) return;
    if (wanted.empty()) puzzle::report(actualMiniGameID, gameObject(), "the code is empty; only a skip solves it");
    // A missing value that the code names twice is reported twice.
    for (int value : wanted)
        if (!hasKey(value))
            puzzle::report(actualMiniGameID, gameObject(),
                           "code value " + std::to_string(value) + " has no key; only a skip solves it");
}

void OrderedPresses::clearWindow() {
    // The window has its full length from the start, so a new press pushes out one placeholder.
    current_.assign(wanted.size(), kEmpty);
    brojac_ = 0;
}

OrderedPressKey* OrderedPresses::ownKey(engine::GameObject* object) const {
    OrderedPressKey* key = object ? object->getComponent<OrderedPressKey>() : nullptr;
    if (!key) return nullptr;
    const bool ours = std::any_of(buttons.begin(), buttons.end(),
                                  [key](const engine::Handle<OrderedPressKey>& k) { return k.get() == key; });
    return ours ? key : nullptr;
}

void OrderedPresses::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    OrderedPressKey* key = ownKey(hit.gameObject());
    // Assigned even when null, so a press beside the keys forgets any earlier key.
    button_ = key;
    if (!key) return;
    key->Press();
    key->PlaceMark(hit.point.x);
    // An empty reaction stays empty even when numbered, so a bare key number is not fired.
    puzzle::fire(numberedPressReaction && !pressReaction.empty()
                     ? pressReaction + std::to_string(key->ButtonIndex())
                     : pressReaction);
    if (judgeAtPress) CheckFinish();
}

void OrderedPresses::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    const bool onKey = button_.get() != nullptr;
    // The press was already judged in Pressed(), so the release just restores the key and must not
    // count it again.
    if (judgeAtPress) {
        if (OrderedPressKey* key = button_.get()) key->Release();
        if (onKey) puzzle::fire(releaseReaction);
        button_ = nullptr;
        return;
    }
    if (onKey && !releaseAfterCheck) puzzle::fire(releaseReaction);
    // Runs without a key too; the unchanged window then gives the same result as before.
    CheckFinish();
    if (onKey && releaseAfterCheck) puzzle::fire(releaseReaction);
    if (onKey && exitHoldSeconds > 0 && gameObject()->activeInHierarchy()) { // the solving release may close it
        // Stopping the earlier hold keeps its unblock from ending the new hold too soon.
        stopRoutine(exitHold_);
        exitHold_ = startRoutine(HoldExit(), kExitBlock);
    }
    button_ = nullptr; // a release counts its press once
}

void OrderedPresses::CheckFinish() {
    // Starts afresh if the code's length has changed since the window was filled.
    if (current_.size() != wanted.size()) clearWindow();
    OrderedPressKey* key = button_.get();
    if (key) {
        current_.push_back(key->ButtonIndex());
        ++brojac_;
        // With `resetOnWrong` the keys stay down until a wrong press releases them all; with
        // `judgeAtPress` Released() does it.
        if (!resetOnWrong && !judgeAtPress) key->Release();
    }
    if (current_.size() > wanted.size()) current_.erase(current_.begin());
    if (!wanted.empty() && current_ == wanted) Finish();
    if (resetOnWrong && !solved()) {
        // With code {6, 3, 9}, pressing 6 gives n = 1 and the window's last entry matches.
        // Pressing 9 next gives n = 2 and compares {6, 9} with {6, 3}, which clears the window.
        // The minimum keeps the range inside the window.
        const size_t n = std::min(static_cast<size_t>(brojac_), wanted.size());
        if (!std::equal(current_.end() - static_cast<long>(n), current_.end(), wanted.begin())) {
            clearWindow();
            for (const auto& k : buttons)
                if (OrderedPressKey* each = k.get()) each->Release();
        }
    }
    // Comes after a possible reset, so the lights go out with a wrong press.
    ShowProgress();
}

// The right presses of this attempt: the longest end of the window that
// begins the code.
void OrderedPresses::ShowProgress() {
    if (progressLights.empty()) return;
    size_t right = 0;
    // Tries the longest length first. With code {1, 2, 1, 3} and a window ending in 1, 2, 1,
    // length 4 fails and length 3 matches, so lights 0 to 2 show.
    for (size_t n = std::min(current_.size(), wanted.size()); n > 0 && right == 0; --n)
        if (std::equal(current_.end() - static_cast<long>(n), current_.end(), wanted.begin())) right = n;
    for (size_t k = 0; k < progressLights.size(); ++k)
        if (engine::GameObject* light = progressLights[k].get()) light->setActive(k < right);
}

engine::Routine OrderedPresses::HoldExit() {
    BlockAnimation(kExitBlock);
    co_await engine::WaitSeconds{exitHoldSeconds};
    UnblockAnimation(kExitBlock);
}

void OrderedPresses::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    UnblockAnimation(kExitBlock); // a hold cut short by the close
}

void OrderedPresses::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
