/*
 * Remembers the pressed button in `tempPiece_` and lets the release act on it, telling the three
 * buttons apart by comparing its object with their handles. `currentNum` is the number being
 * edited and is copied to `confirmedNumber_` on confirming; only that copy is judged.
 */
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
} // namespace

void Room_I5_RemoteMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<Room_I5_RemoteButton>() : nullptr;
    if (Room_I5_RemoteButton* button = tempPiece_.get()) {
        BlockAnimation(kPressBlock);
        button->PressCorrect();
    }
}

void Room_I5_RemoteMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Lifted before the solved() test, so a puzzle finished while a button is held does not keep
    // the block.
    UnblockAnimation(kPressBlock);
    if (solved()) return;
    if (Room_I5_RemoteButton* button = tempPiece_.get()) {
        button->Release();
        const engine::GameObject* o = button->gameObject();
        if (o == increaseNum.get()) {
            // The limit is tested before the step: with `maxNum` 30, a 29 becomes 30 and a 30
            // stays.
            if (currentNum < maxNum) SetDisplayText(++currentNum);
        } else if (o == decreaseNum.get()) {
            if (minNum < currentNum) SetDisplayText(--currentNum);
        } else if (o == confirmNum.get()) {
            confirmedNumber_ = currentNum;
            SetDisplayText(confirmedNumber_);
            CheckFinish();
        }
    }
    tempPiece_ = nullptr;
    puzzle::fire(releaseReaction);
}

// Splits the number by tens: 23 shows 2 and 3, and 7 shows 0 and 7.
void Room_I5_RemoteMinigame::SetDisplayText(int num) {
    // Digits beyond 0..9 show no picture (ActivateDisplaySegment), so a
    // temperature outside 0..99 cannot index past the pictures.
    if (displayPieces.size() > 0)
        if (Room_I5_RemoteDigit* tens = displayPieces[0].get()) tens->ActivateDisplaySegment(num / 10);
    if (displayPieces.size() > 1)
        if (Room_I5_RemoteDigit* units = displayPieces[1].get()) units->ActivateDisplaySegment(num % 10);
}

void Room_I5_RemoteMinigame::CheckFinish() {
    if (confirmedNumber_ == wantedNum) Finish();
    else Reset();
}

void Room_I5_RemoteMinigame::Reset() {
    currentNum = resetNum;
    SetDisplayText(currentNum);
}

void Room_I5_RemoteMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_I5_RemoteMinigame::Unsolvable() const {
    if (!increaseNum.get() || !decreaseNum.get() || !confirmNum.get()) return "a button is missing";
    // Confirming does not test the limits, so a wanted number outside them is still reachable as
    // the start or reset value. With limits 16..30 and both `wantedNum` and `resetNum` at 35, one
    // wrong confirm brings up 35 and the next finishes.
    if ((wantedNum < minNum || wantedNum > maxNum) && wantedNum != currentNum && wantedNum != resetNum)
        return "the wanted " + std::to_string(wantedNum) + " lies outside " + std::to_string(minNum) + ".." +
               std::to_string(maxNum);
    if (displayPieces.size() < 2) return "the display has fewer than two digits";
    for (const engine::Handle<Room_I5_RemoteDigit>& d : displayPieces)
        if (!d.get() || d->displayPieces.size() < 10) return "a digit of the display lacks its ten pictures";
    return {};
}

} // namespace game
