/*
 * Runs a typewriter on which two tilted needles, one from each key row, pick one of twenty letters
 * for the slot the carriage points at. When a tilt ends with both needles set, the letter is
 * stored and two routines start: WriteLetter shows it and clears the line if it is wrong,
 * PulseLight lights its lamp and then runs CheckFinish. That check moves the carriage past right
 * letters and finishes on a complete word. writing_ shuts out input from the write until the
 * needles are back, while tempCor_ and tempKazaljka_ track the carriage as it settles.
 */
#include "game/puzzles/typewriter/TypewriterMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/minigame/MinigameController.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/memory/OverlayFade.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kTiltBlock = "RotateKazaljka";
constexpr const char* kSettleBlock = "returnToClosestPoint";
constexpr engine::Color kClear{0, 0, 0, 0};

// Null for an index outside the list as well as for an empty handle, so -1, used here for no
// needle, can be passed straight in.
template <class T> T* at(const std::vector<engine::Handle<T>>& list, int k) {
    return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)].get() : nullptr;
}

engine::Color towards(engine::Color c, engine::Color to, float f) {
    return {c.r + (to.r - c.r) * f, c.g + (to.g - c.g) * f, c.b + (to.b - c.b) * f, c.a + (to.a - c.a) * f};
}

engine::SpriteRenderer* letterSprite(engine::GameObject* slot, int letter) {
    engine::GameObject* child = slot && letter >= 0 ? slot->child(static_cast<size_t>(letter)) : nullptr;
    return child ? child->getComponent<engine::SpriteRenderer>() : nullptr;
}

void clearSlot(engine::GameObject* slot) {
    for (size_t k = 0; slot && k < slot->childCount(); ++k)
        if (auto* s = letterSprite(slot, static_cast<int>(k))) s->color = kClear;
}

} // namespace

// The lower needle gives the number of pairs before its own, the higher one the place among them.
// Left 1 and right 3 give 1 * 8 / 2 + 1 = 5; left 3 and right 1 are the same pair plus 10, so 15.
// Equal or out-of-range needles give -1.
int TypewriterMinigame::LetterOf(int left, int right) {
    if (left == right || left < 0 || right < 0 || left >= kNeedles || right >= kNeedles) return -1;
    const int low = std::min(left, right), high = std::max(left, right);
    // pairs numbered (0,1) 0, (0,2) 1, ... (3,4) 9
    const int pair = low * (2 * kNeedles - low - 1) / 2 + (high - low - 1);
    return left < right ? pair : pair + 10;
}

// Fades out what the slot shows, then fades in the one letter. It uses no state of the minigame,
// so MiniGameSkipped can run it on the hub and it goes on after the typewriter is hidden.
engine::Routine showTypedLetter(engine::Handle<engine::GameObject> slot, int letter) {
    for (float elapsed = 0; elapsed <= TypewriterMinigame::kFadeSeconds;) {
        engine::GameObject* s = slot.get();
        if (!s) co_return;
        const float f = std::clamp(elapsed / TypewriterMinigame::kFadeSeconds, 0.0f, 1.0f);
        for (size_t k = 0; k < s->childCount(); ++k)
            if (auto* sprite = letterSprite(s, static_cast<int>(k))) sprite->color = towards(sprite->color, kClear, f);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    engine::SpriteRenderer* shown = letterSprite(slot.get(), letter);
    if (!shown) co_return;
    co_await fadeOverlay(engine::Handle<engine::SpriteRenderer>(shown), 0.0f, 1.0f, TypewriterMinigame::kFadeSeconds);
}

std::string TypewriterMinigame::Unsolvable() const {
    if (!mainKazaljka.get()) return "it has no carriage";
    if (buttons.size() != 2 * kNeedles) return "it has " + std::to_string(buttons.size()) + " keys, not 10";
    for (int k = 0; k < 2 * kNeedles; ++k) {
        const TypewriterButton* b = at(buttons, k);
        if (!b) return "key " + std::to_string(k) + " is missing";
        // ReleaseButton finds keys by index, so the list has to hold the left row at 0 to 4 and
        // the right row at 5 to 9: key 7 is the right key of needle 2.
        if (b->right != (k >= kNeedles) || b->ID != k % kNeedles)
            return "key " + std::to_string(k) + " should be the " + (k >= kNeedles ? "right" : "left") +
                   " key of needle " + std::to_string(k % kNeedles);
    }
    for (int k = 0; k < kNeedles; ++k)
        if (!Needle(k)) return "needle " + std::to_string(k) + " is missing";
    if (points.size() != kSlots) return "the carriage has " + std::to_string(points.size()) + " stops, not 5";
    if (lettersGroup.size() != kSlots) return "it has " + std::to_string(lettersGroup.size()) + " letter slots, not 5";
    for (int s = 0; s < kSlots; ++s) {
        const engine::GameObject* slot = at(lettersGroup, s);
        if (!slot || slot->childCount() < kLetters) return "letter slot " + std::to_string(s) + " lacks letters";
    }
    for (int k = 0; k < kLetters; ++k)
        if (!at(lettersLight, k)) return "letter light " + std::to_string(k) + " is missing";
    if (finalLettersList.size() != kSlots) return "the word has " + std::to_string(finalLettersList.size()) + " letters, not 5";
    for (int letter : finalLettersList)
        if (letter < 0 || letter >= kLetters) return "the word names letter " + std::to_string(letter) + ", outside 0 to 19";
    return {};
}

engine::GameObject* TypewriterMinigame::Needle(int k) const { return at(kazaljke, k); }

void TypewriterMinigame::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    // OnControllerDisabled keeps typed letters only if all of them are right, so a filled first
    // slot here is a right start of the word whose advance or finish may still be due.
    if (!solved() && lettersID_[0] != -1) CheckFinish(); // a check cut short by a close
}

void TypewriterMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Routines and the delayed reset stop with the close-up: put the keys and
    // needles back at once, so that nothing stays held or closed.
    cancelInvoke("ResetAll");
    for (int k = 0; k < kNeedles; ++k)
        if (engine::GameObject* n = Needle(k)) n->transform().setLocalEulerAngles({0, 0, 0});
    for (size_t k = 0; k < buttons.size(); ++k)
        if (TypewriterButton* b = buttons[k].get()) b->Release();
    leftKazaljkaID_ = rightKazaljkaID_ = -1;
    writing_ = false;
    for (const engine::Handle<engine::SpriteRenderer>& light : lettersLight) setOverlay(light, 0.0f);
    // One wrong letter empties the whole line, because the WriteLetter that would have cleared it
    // may have been stopped. -1 marks an empty slot and does not count as wrong.
    for (size_t s = 0; s < lettersID_.size(); ++s)
        if (lettersID_[s] != -1 && (s >= finalLettersList.size() || lettersID_[s] != finalLettersList[s])) {
            for (const engine::Handle<engine::GameObject>& slot : lettersGroup) clearSlot(slot.get());
            lettersID_.fill(-1);
            lastIndex_ = -1;
            if (TypewriterCarriage* carriage = mainKazaljka.get()) carriage->ID = 0;
            break;
        }
    // the carriage stands on its slot, settled or not
    if (TypewriterCarriage* carriage = mainKazaljka.get(); carriage && carriage->ID >= 0 &&
                                                           static_cast<size_t>(carriage->ID) < points.size()) {
        engine::Transform& t = carriage->gameObject()->transform();
        const engine::Vec3 p = t.localPosition();
        t.setLocalPosition({points[static_cast<size_t>(carriage->ID)], p.y, p.z});
    }
    tempKazaljka_ = nullptr;
    tempCor_ = {};
    UnblockAnimation(kTiltBlock);
    UnblockAnimation(kSettleBlock);
}

void TypewriterMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || writing_) return;
    engine::GameObject* o = hit.gameObject();
    if (!o) return;
    // tempCor_ holds key tilts too, but those start with tempKazaljka_ empty, which tells them
    // from a settle. During a settle other objects are ignored, while the carriage itself can be
    // caught again.
    if (tempCor_.isRunning() && tempKazaljka_.get()) {
        if (o != tempKazaljka_->gameObject()) return; // the carriage settles
        stopRoutine(tempCor_);
        UnblockAnimation(kSettleBlock);
    }
    const TypewriterButton* button = o->getComponent<TypewriterButton>();
    // Null on a key, so Holding and Released do nothing for it: a key stays down after the pointer
    // lets go.
    tempKazaljka_ = o->getComponent<TypewriterCarriage>();
    if (button) PressButton(*button);
    dragStartPosition_ = screenPos;
    if (TypewriterCarriage* carriage = tempKazaljka_.get()) {
        tempStartPosition_ = carriage->gameObject()->transform().position();
        puzzle::fire("KazaljkaPress");
    }
}

// Holds at most one needle for each row. With left 2 held, left 4 lets key 2 up and returns its
// needle; right 2 lets the left key up and swings the same needle over, leaving the left row
// empty; left 2 again does nothing.
void TypewriterMinigame::PressButton(const TypewriterButton& button) {
    const int b = button.ID;
    if (b < 0 || b >= kNeedles) return;
    int& same = button.right ? rightKazaljkaID_ : leftKazaljkaID_;
    int& other = button.right ? leftKazaljkaID_ : rightKazaljkaID_;
    const size_t sameRow = button.right ? kNeedles : 0, otherRow = button.right ? 0 : kNeedles;
    if (b == other) {
        ReleaseButton(otherRow + static_cast<size_t>(b));
        other = -1;
    } else if (same != -1) {
        if (same == b) return;
        ReleaseButton(sameRow + static_cast<size_t>(same));
        startRoutine(ReturnKazaljka(same));
    }
    same = b;
    puzzle::fire("pieceRelease");
    if (TypewriterButton* key = at(buttons, static_cast<int>(sameRow) + b)) key->Press();
    tempCor_ = startRoutine(RotateKazaljka(b, button.right));
}

void TypewriterMinigame::ReleaseButton(size_t index) {
    if (TypewriterButton* b = at(buttons, static_cast<int>(index))) b->Release();
}

void TypewriterMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    TypewriterCarriage* carriage = tempKazaljka_.get();
    if (solved() || writing_ || !carriage) return;
    const float k = ZoomZoneController::instance && ZoomZoneController::instance->isFourThree() ? 0.75f : 1.0f;
    const engine::Vec3 delta = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition_);
    const float own = gameObject()->transform().position().x;
    // minX and maxX are distances to either side of the minigame's own x, cut to three quarters
    // when isFourThree() holds: with an own x of 2 and a minX of 4 the left limit is then 2 - 4 *
    // 0.75 = -1.
    const float x = std::clamp(tempStartPosition_.x + delta.x, own - minX * k, own + maxX * k);
    carriage->gameObject()->transform().setPosition({x, tempStartPosition_.y, tempStartPosition_.z + delta.z});
}

void TypewriterMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || writing_ || !tempKazaljka_.get()) return;
    StartSettle();
    puzzle::fire("KazaljkaRelease");
}

void TypewriterMinigame::StartSettle() {
    // Two settles at once would both move the carriage, so the one before is stopped first. Its
    // block is lifted here, as a stopped routine does not do so itself.
    stopRoutine(tempCor_);
    UnblockAnimation(kSettleBlock);
    tempCor_ = startRoutine(returnToClosestPoint(), kSettleBlock);
}

engine::Routine TypewriterMinigame::returnToClosestPoint() {
    TypewriterCarriage* carriage = tempKazaljka_.get();
    if (!carriage || points.empty()) co_return;
    BlockAnimation(kSettleBlock);
    engine::Transform& t = carriage->gameObject()->transform();
    const engine::Vec3 from = t.localPosition();
    size_t nearest = 0;
    // Strictly nearer, so a tie keeps the lower stop. With stops at 0, 1 and 2, an x of 1.4 gives
    // stop 1.
    for (size_t k = 1; k < points.size(); ++k)
        if (std::fabs(points[k] - from.x) < std::fabs(points[nearest] - from.x)) nearest = k;
    // Set before the movement, so that ID names the stop the carriage is heading for and a close
    // in mid-slide puts it there.
    carriage->ID = static_cast<int>(nearest);
    const engine::Vec3 to{points[nearest], from.y, from.z};
    for (float elapsed = 0; elapsed <= kSettleSeconds;) {
        t.setLocalPosition(puzzle::lerpClamped(from, to, elapsed / kSettleSeconds));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    t.setLocalPosition(to);
    tempKazaljka_ = nullptr;
    tempCor_ = {};
    UnblockAnimation(kSettleBlock);
}

engine::Routine TypewriterMinigame::RotateKazaljka(int needle, bool right) {
    engine::Handle<engine::GameObject> n(Needle(needle));
    if (!n) co_return;
    BlockAnimation(kTiltBlock);
    const engine::Vec3 from = n->transform().localEulerAngles();
    const engine::Vec3 to{from.x, from.y, right ? -kTiltDegrees : kTiltDegrees};
    for (float elapsed = 0; elapsed <= kTiltSeconds && n;) {
        n->transform().setLocalEulerAngles(puzzle::angleLerp(from, to, elapsed / kTiltSeconds));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (n) n->transform().setLocalEulerAngles(to);
    // When the second key follows quickly, both tilts end with both needles set; the first to end
    // writes, and writing_ keeps the other from writing the letter again.
    if (leftKazaljkaID_ != -1 && rightKazaljkaID_ != -1 && !writing_) {
        const int letter = LetterOf(leftKazaljkaID_, rightKazaljkaID_);
        const TypewriterCarriage* carriage = mainKazaljka.get();
        const int slot = carriage ? carriage->ID : -1;
        if (letter >= 0 && slot >= 0 && slot < kSlots) {
            lettersID_[static_cast<size_t>(slot)] = letter;
            startRoutine(WriteLetter(letter, slot));
            startRoutine(PulseLight(letter));
        }
        writing_ = true;
        invoke("ResetAll", kResetDelay);
    }
    UnblockAnimation(kTiltBlock);
}

engine::Routine TypewriterMinigame::ReturnKazaljka(int needle) {
    engine::Handle<engine::GameObject> n(Needle(needle));
    if (!n) {
        writing_ = false;
        co_return;
    }
    BlockAnimation(kTiltBlock);
    const engine::Vec3 from = n->transform().localEulerAngles();
    const engine::Vec3 to{from.x, from.y, 0};
    for (float elapsed = 0; elapsed <= kTiltSeconds && n;) {
        n->transform().setLocalEulerAngles(puzzle::angleLerp(from, to, elapsed / kTiltSeconds));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (n) n->transform().setLocalEulerAngles(to);
    UnblockAnimation(kTiltBlock);
    // This ends the shutout begun in RotateKazaljka, so keys and carriage answer again once the
    // needle is upright.
    writing_ = false;
}

void TypewriterMinigame::ResetAll() {
    for (size_t k = 0; k < buttons.size(); ++k) ReleaseButton(k);
    // The needle numbers go in by value, so clearing the two members afterwards does not affect
    // the returns.
    startRoutine(ReturnKazaljka(leftKazaljkaID_));
    startRoutine(ReturnKazaljka(rightKazaljkaID_));
    leftKazaljkaID_ = rightKazaljkaID_ = -1;
}

engine::Routine TypewriterMinigame::WriteLetter(int letter, int slot) {
    co_await showTypedLetter(engine::Handle<engine::GameObject>(at(lettersGroup, slot)), letter);
    co_await engine::WaitSeconds{kCheckDelay};
    const size_t s = static_cast<size_t>(slot);
    // Read after the wait, so the slot is judged by what it holds now. A wrong letter costs the
    // whole line, right ones included.
    if (solved() || s >= finalLettersList.size() || lettersID_[s] == finalLettersList[s]) co_return;
    ClearLine();
}

void TypewriterMinigame::ClearLine() {
    TypewriterCarriage* carriage = mainKazaljka.get();
    const engine::GameObject* first = at(lettersGroup, 0);
    if (carriage && first) {
        engine::Transform& t = carriage->gameObject()->transform();
        const engine::Vec3 p = t.position();
        t.setPosition({first->transform().position().x, p.y, p.z});
        carriage->ID = 0;
        tempKazaljka_ = carriage;
        StartSettle();
        puzzle::fire("KazaljkaRelease");
    }
    for (const engine::Handle<engine::GameObject>& slot : lettersGroup) clearSlot(slot.get());
    lettersID_.fill(-1);
    lastIndex_ = -1;
}

engine::Routine TypewriterMinigame::PulseLight(int letter) {
    engine::Handle<engine::SpriteRenderer> light(at(lettersLight, letter));
    co_await fadeOverlay(light, 0.0f, 1.0f, kFadeSeconds);
    co_await engine::WaitSeconds{kLightHold};
    co_await fadeOverlay(light, 1.0f, 0.0f, kFadeSeconds);
    // The check comes after the lamp has faded, so a right letter stays under the carriage until
    // then.
    CheckFinish();
}

// Walks the word from its start and stops at the first empty or wrong slot. With slots 0 and 1
// right and 2 empty, the carriage is sent on to slot 2 and nothing finishes yet.
void TypewriterMinigame::CheckFinish() {
    if (solved()) return;
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (s >= finalLettersList.size() || lettersID_[s] != finalLettersList[s]) return;
        AdvancePast(i);
    }
    Finish();
}

void TypewriterMinigame::AdvancePast(int slot) {
    // lastIndex_ is the last slot already passed; without it each check would pull the carriage on
    // again from wherever the player had moved it. The last slot has no next one.
    if (slot >= kSlots - 1 || lastIndex_ >= slot) return;
    TypewriterCarriage* carriage = mainKazaljka.get();
    const engine::GameObject* next = at(lettersGroup, slot + 1);
    if (!carriage || !next) return;
    engine::Transform& t = carriage->gameObject()->transform();
    const engine::Vec3 p = t.position();
    t.setPosition({next->transform().position().x, p.y, p.z});
    lastIndex_ = slot;
    tempKazaljka_ = carriage;
    // The settle turns this x into a slot: it takes the nearest stop and sets the carriage's ID.
    StartSettle();
    puzzle::fire("KazaljkaRelease");
}

// Only the sprites change: lettersID_ keeps what was typed, and without a hub the puzzle still
// finishes, just without showing the word.
void TypewriterMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (solved()) return;
    // The hub shows the word: the typewriter is hidden as it finishes.
    if (MinigameController* hub = MinigameController::instance.get())
        for (int s = 0; s < kSlots && static_cast<size_t>(s) < finalLettersList.size(); ++s)
            hub->startRoutine(showTypedLetter(engine::Handle<engine::GameObject>(at(lettersGroup, s)),
                                              finalLettersList[static_cast<size_t>(s)]));
    Finish();
}

} // namespace game
