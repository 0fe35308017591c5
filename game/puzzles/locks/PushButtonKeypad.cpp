/*
 * Collects key presses into one entry per code line, draws them and decides when the keypad opens.
 * A press goes to Append, or to Slide for the sliding window; Append only records and draws, and
 * CheckFinish judges at the release, while Slide judges at the press itself. A wrong entry starts
 * the RefreshButtons routine, and while its handle is running both input handlers ignore the
 * finger. Every way to the end passes through Finish, whose helper may hold the result until
 * update polls it through, and ShowFinish then gives the visible outcome.
 */
#include "game/puzzles/locks/PushButtonKeypad.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/level/LevelStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/assetbar/AssetBar.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPressPart = "press";

MinigameObject* currentMinigame() {
    MinigameController* hub = MinigameController::instance.get();
    return hub ? hub->currentMinigame.get() : nullptr;
}

void play(SoundItem item) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(item);
}
} // namespace

void PushButtonKeypad::awake() {
    // A sliding window has no display, so the length check is skipped for it.
    const std::string name = gameObject() ? gameObject()->name() : std::string{};
    for (int line = 0; line < lineCount() && !slidingWindow; ++line)
        if (static_cast<int>(code(line).size()) > positions(line))
            engine::Log::error(actualMiniGameID, name + ": code of line " + std::to_string(line + 1) + " has " +
                                                     std::to_string(code(line).size()) + " values for " +
                                                     std::to_string(positions(line)) + " display positions");
    if (code(0).empty()) engine::Log::error(actualMiniGameID, name + ": the code is empty; only a skip opens it");
}

void PushButtonKeypad::update() {
    finish_.poll(*this, [this] { ShowFinish(); });
}

void PushButtonKeypad::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    if (autoFinishTarget) instance = this;
}

PushButtonKeypad* PushButtonKeypad::OpenTarget() {
    PushButtonKeypad* keypad = instance.get();
    return keypad && keypad->isActiveAndEnabled() ? keypad : nullptr;
}

// The chosen line is not kept in a member: the active state of downSelectSprite is the only record
// of it. Switching that object from elsewhere therefore redirects the next key, and without the
// object every value goes to the first line.
int PushButtonKeypad::chosenLine() const {
    const engine::GameObject* down = downSelectSprite.get();
    return lineCount() == 2 && down && down->activeSelf() ? 1 : 0;
}

int PushButtonKeypad::firstPosition(int line) const {
    return line == 0 ? 0 : static_cast<int>(displayPieces.size()) / 2;
}

// An odd display gives its spare position to the second line: with 7 pieces the first line has 3,
// at indexes 0 to 2, and the second has 4, at 3 to 6. This must agree with firstPosition, which
// uses the same halving.
int PushButtonKeypad::positions(int line) const {
    const int all = static_cast<int>(displayPieces.size());
    if (lineCount() == 1) return all;
    return line == 0 ? all / 2 : all - all / 2;
}

void PushButtonKeypad::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || rejecting()) return;
    engine::GameObject* target = hit.gameObject();
    PushButtonKey* key = target ? target->getComponent<PushButtonKey>() : nullptr;
    // Stored even when it is null, so a press beside the keys makes the coming release raise no
    // reaction.
    tempPiece_ = key;
    if (!key) return;
    if (slidingWindow) {
        key->PressCorrect();
        Slide(key->ButtonIndex());
        return;
    }
    BlockAnimation(kPressPart);
    key->PressCorrect();
    if (keySound) PlayKeySound();
    const int value = key->ButtonIndex();
    if (lineCount() == 2 && (value == PushButtonKey::kFirstLine || value == PushButtonKey::kSecondLine)) {
        if (engine::GameObject* up = upSelectSprite.get()) up->setActive(value == PushButtonKey::kFirstLine);
        if (engine::GameObject* down = downSelectSprite.get()) down->setActive(value == PushButtonKey::kSecondLine);
        return;
    }
    if (key->clearBtn) {
        ClearLine(chosenLine());
        return;
    }
    Append(value, chosenLine());
}

// The size test keeps an entry from outgrowing its code, which is what makes wanted[at] a valid
// index below. Negative values are never stored, and an empty entry returns before size() - 1
// could wrap round.
void PushButtonKeypad::Append(int value, int line) {
    std::vector<int>& entry = entries_[line];
    const std::vector<int>& wanted = code(line);
    if (entry.size() < wanted.size() && value >= 0) entry.push_back(value);
    if (entry.empty()) return;
    const size_t at = entry.size() - 1;
    MinigameObject* mg = currentMinigame();
    if (hintSteps && mg) {
        // Hint steps of both lines share one numbering: after a first code of 4 values, the second
        // line's first value is step 4.
        mg->SetStepDone(firstSlot(line) + static_cast<int>(at), entry[at] == wanted[at]);
        if (mg->isHintPlaying() && entry[at] != wanted[at]) {
            // Leaving here skips SetDisplayText, so the refused value is not drawn.
            Reject(line, false);
            mg->RepeatKeypadHint();
            return;
        }
    }
    if (value == PushButtonKey::kClear) {
        ClearLine(line);
        return;
    }
    SetDisplayText(line);
}

// Keeps as many recent presses as the code has values. For code 1 2 3, the presses 9 1 2 3 first
// make a four-value entry; dropping the 9 leaves 1 2 3, which matches and finishes.
void PushButtonKeypad::Slide(int value) {
    std::vector<int>& entry = entries_[0];
    // With the hint on, only right values are stored, so the entry is a prefix of the code and its
    // size is the index of the value due next. A wrong press repeats the hint and leaves the
    // progress as it was.
    if (hintActivated) {
        const size_t at = entry.size();
        MinigameObject* mg = currentMinigame();
        if (at >= wantedList.size() || value != wantedList[at]) {
            if (mg) mg->RepeatKeypadHint();
            return;
        }
        if (mg) mg->SetStepDone(static_cast<int>(at), true);
    }
    entry.push_back(value);
    if (entry.size() > wantedList.size()) entry.erase(entry.begin());
    if (entry == wantedList) Finish();
}

void PushButtonKeypad::OnlyRestart() {
    if (solved()) return;
    Reject(chosenLine(), false);
    SetDisplayText(chosenLine());
}

// The old presses must go first, because Slide would otherwise take their number as progress
// through the code. Nothing in this class turns the flag off again.
void PushButtonKeypad::ActivateHint() {
    entries_[0].clear();
    MarkLineUndone(0);
    hintActivated = true;
}

void PushButtonKeypad::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Comes before the early return because the press itself may have solved the keypad or started
    // a refusal, and the block set in Pressed must still be lifted.
    UnblockAnimation(kPressPart);
    if (solved() || rejecting()) return;
    if (slidingWindow) {
        ReleaseAll();
        return;
    }
    if (PushButtonKey* key = tempPiece_.get()) {
        key->Release();
        if (!releaseReaction.empty())
            if (ReactionController* bus = ReactionController::instance.get())
                bus->InvokeReaction(releaseReaction, CompletionType::Normal);
    }
    tempPiece_ = nullptr;
    ReleaseAll();
    CheckFinish();
}

void PushButtonKeypad::CheckFinish() {
    if (solved() || wantedList.empty()) return; // an empty code opens by a skip only
    bool right = true;
    // All lines must match to finish, but one full and wrong line is enough for a refusal. With a
    // right first line and a half-entered second, neither branch applies and the entry stays.
    for (int line = 0; line < lineCount(); ++line) right = right && entries_[line] == code(line);
    if (right) {
        Finish();
        return;
    }
    for (int line = 0; line < lineCount(); ++line)
        if (entries_[line].size() == code(line).size() && entries_[line] != code(line)) {
            Reject(line, wrongSound);
            return;
        }
}

void PushButtonKeypad::Reject(int line, bool withSound) {
    if (withSound) play(SoundItem::Code_Negative);
    stopRoutine(rejecting_);
    rejecting_ = startRoutine(RefreshButtons(line), "RefreshButtons");
}

engine::Routine PushButtonKeypad::RefreshButtons(int line) {
    MarkLineUndone(line);
    entries_[line].clear(); // the display keeps the refused values until the fade ends
    // Needed because Released returns early during a refusal, so a key refused at its press would
    // otherwise stay lit.
    ReleaseAll();
    if (engine::GameObject* shown = redLightObject.get()) shown->setActive(true);
    if (engine::SpriteRenderer* light = keypadRedLightSpriteRenderer.get()) {
        light->color = {1, 1, 1, 1};
        float t = 0;
        // Colour and opacity fall together: 0.07 s into the 0.35 s, c is 0.8. Frames seldom land
        // exactly on the end, so the clear colour is set once more after the loop.
        while (t <= kRejectSeconds) {
            const float c = 1 - std::min(t / kRejectSeconds, 1.0f);
            light->color = {c, c, c, c};
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
        }
        light->color = {0, 0, 0, 0};
    } else {
        // Without a light to fade, the wait keeps input refused for the same time.
        co_await engine::WaitSeconds{kRejectSeconds};
    }
    if (engine::GameObject* shown = redLightObject.get()) shown->setActive(false);
    ResetDisplayText(line);
}

void PushButtonKeypad::ClearLine(int line) {
    entries_[line].clear();
    MarkLineUndone(line);
    ResetDisplayText(line);
    if (engine::GameObject* shown = redLightObject.get()) shown->setActive(false);
}

void PushButtonKeypad::MarkLineUndone(int line) {
    MinigameObject* mg = currentMinigame();
    if (!hintSteps || !mg) return;
    // Counts over the code rather than the entry, since callers such as ClearLine have already
    // emptied the entry.
    for (size_t k = 0; k < code(line).size(); ++k) mg->SetStepDone(firstSlot(line) + static_cast<int>(k), false);
}

void PushButtonKeypad::SetDisplayText(int line) {
    const std::vector<int>& entry = entries_[line];
    const int n = static_cast<int>(entry.size());
    if (rightAligned) ResetDisplayText(line);
    // Values 1 2 3 on four positions go to slots 2, 1, 0, or to 1, 2, 3 when right-aligned. The
    // first form touches only the slots it fills, so shortening an entry needs a reset beforehand.
    for (int k = 0; k < n && k < positions(line); ++k) {
        const int slot = rightAligned ? positions(line) - n + k : n - 1 - k;
        if (slot < 0) continue;
        if (KeypadDisplay* d = displayPieces[static_cast<size_t>(firstPosition(line) + slot)].get())
            d->ActivateDisplaySegment(entry[static_cast<size_t>(k)]);
    }
}

void PushButtonKeypad::ResetDisplayText(int line) {
    for (int k = 0; k < positions(line); ++k)
        if (KeypadDisplay* d = displayPieces[static_cast<size_t>(firstPosition(line) + k)].get())
            d->ResetDisplaySegment();
}

void PushButtonKeypad::ReleaseAll() {
    for (const engine::Handle<PushButtonKey>& key : wholeKeypad)
        if (PushButtonKey* k = key.get()) k->Release();
}

void PushButtonKeypad::PlayKeySound() {
    static constexpr SoundItem kKeys[] = {SoundItem::Code_Door_1, SoundItem::Code_Door_2, SoundItem::Code_Door_3};
    play(kKeys[levelRandom().range(0, 3)]);
}

void PushButtonKeypad::Finish() {
    if (finished()) return; // a held finish is asked again: a skip tells it at once
    // A refusal still running would blank the line after the finish.
    stopRoutine(rejecting_);
    finish_.request(*this, [this] { ShowFinish(); });
}

// The keys stay lit because a solved keypad ignores later presses and releases, including the
// release of the finishing press.
void PushButtonKeypad::ShowFinish() {
    for (const engine::Handle<PushButtonKey>& key : wholeKeypad)
        if (PushButtonKey* k = key.get()) k->PressCorrect();
    if (engine::GameObject* green = greenLight.get()) green->setActive(true);
    if (winSound) play(SoundItem::Level_Win);
    if (autoFinishTarget)
        if (AssetBar* bar = AssetBar::instance.get()) bar->SetAutoFinishButtonState(false);
}

void PushButtonKeypad::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void PushButtonKeypad::AutoFinish() {
    if (solved()) return;
    for (int line = 0; line < lineCount(); ++line) {
        ResetDisplayText(line);
        entries_[line] = code(line);
        SetDisplayText(line);
    }
    CheckFinish();
}

} // namespace game
