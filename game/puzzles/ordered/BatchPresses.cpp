/*
 * Runs a press through a chain of steps: Pressed() starts the slide, EndPush() hands the key to
 * Add(), and a full batch reaches Judge(), which finishes or slides the keys back. `phase_`
 * records which routine is under way and is what busy() reads to refuse presses. Each routine ends
 * in a plain method (EndPush, Judge or EndReset), so OnControllerDisabled() can stop the routine
 * and call that same ending itself. start() must have recorded `rests_` before a reset can put
 * keys back.
 */
#include "game/puzzles/ordered/BatchPresses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

// Returns the first problem found as text, or an empty string when the code can be entered.
std::string BatchPresses::Unsolvable() const {
    if (wanted.empty()) return "the code is empty";
    for (int value : wanted) {
        const bool carried = std::any_of(buttons.begin(), buttons.end(), [value](const engine::Handle<OrderedPressKey>& k) {
            return k.get() && k->ButtonIndex() == value;
        });
        if (!carried) return "code value " + std::to_string(value) + " has no key";
    }
    // Without a push the colliders stay on, so one key can be pressed repeatedly and the count of
    // keys does not matter.
    if (pushSeconds <= 0) return {};
    // a pushed key stays in, so the code may name each key only as often as keys carry its number
    for (int value : wanted) {
        // For example, `wanted` {2, 2, 5} with a single key numbered 2 gives uses 2 and keys 1,
        // which is reported.
        const auto uses = std::count(wanted.begin(), wanted.end(), value);
        const auto keys = std::count_if(buttons.begin(), buttons.end(), [value](const engine::Handle<OrderedPressKey>& k) {
            return k.get() && k->ButtonIndex() == value;
        });
        if (uses > keys) return "code value " + std::to_string(value) + " is wanted more often than keys carry it";
    }
    return {};
}

void BatchPresses::start() {
    // An empty handle still gets a placeholder, so `rests_[k]` belongs to `buttons[k]`.
    rests_.clear();
    for (const engine::Handle<OrderedPressKey>& key : buttons)
        rests_.push_back(key ? key->transform().localPosition() : engine::Vec3{});
}

OrderedPressKey* BatchPresses::ownKey(engine::GameObject* object) const {
    OrderedPressKey* key = object ? object->getComponent<OrderedPressKey>() : nullptr;
    // The test on `key` keeps a null key from matching an empty handle in the list.
    const bool ours = std::any_of(buttons.begin(), buttons.end(),
                                  [key](const engine::Handle<OrderedPressKey>& k) { return key && k.get() == key; });
    return ours ? key : nullptr;
}

void BatchPresses::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || busy()) return;
    OrderedPressKey* key = ownKey(hit.gameObject());
    if (!key) return;
    if (engine::GameObject* mix = batchObj.get()) mix->setActive(true);
    puzzle::fire(pressReaction);
    if (pushSeconds <= 0) {
        Add(*key);
        return;
    }
    key->Press();
    // The key cannot be hit again until EndReset() turns its collider back on.
    SetCollider(*key, false);
    pushing_ = key;
    pushFrom_ = key->transform().localPosition();
    phase_ = Phase::Pushing;
    routine_ = startRoutine(PushIn(), "PushIn");
}

engine::Routine BatchPresses::PushIn() {
    // The loop ends before the fraction reaches 1: with 0.5 s and frames of 0.25 s it places the
    // key at 0 and 0.5, and EndPush() sets the full offset.
    for (float elapsed = 0; elapsed < pushSeconds; elapsed += engine::Time::deltaTime()) {
        if (OrderedPressKey* key = pushing_.get())
            key->transform().setLocalPosition(puzzle::lerpClamped(pushFrom_, pushFrom_ + pushOffset, elapsed / pushSeconds));
        co_await engine::NextFrame{};
    }
    EndPush();
}

void BatchPresses::EndPush() {
    OrderedPressKey* key = pushing_.get();
    pushing_ = nullptr;
    // Ready is set before Add(), because Add() may move on to Waiting or Resetting and a later
    // assignment would overwrite that. A key that has disappeared meanwhile is not counted.
    phase_ = Phase::Ready;
    if (!key) return;
    key->transform().setLocalPosition(pushFrom_ + pushOffset);
    Add(*key);
}

void BatchPresses::Add(OrderedPressKey& key) {
    current_.push_back(key.ButtonIndex());
    if (current_.size() < wanted.size()) return;
    // With no delay set, or on an inactive object, the judgement comes at once without a routine.
    if (judgeSeconds > 0 && gameObject()->activeInHierarchy()) {
        phase_ = Phase::Waiting;
        routine_ = startRoutine(WaitAndJudge(), "WaitAndJudge");
        return;
    }
    Judge();
}

engine::Routine BatchPresses::WaitAndJudge() {
    co_await engine::WaitSeconds{judgeSeconds};
    Judge();
}

void BatchPresses::Judge() {
    phase_ = Phase::Ready;
    if (current_ == wanted) {
        Finish();
        return;
    }
    current_.clear();
    if (engine::GameObject* mix = batchObj.get()) mix->setActive(false);
    if (pushSeconds <= 0) return;
    // An inactive object skips the slide and takes its end state directly.
    if (!gameObject()->activeInHierarchy()) {
        EndReset();
        return;
    }
    phase_ = Phase::Resetting;
    routine_ = startRoutine(PushOut(), "ResetAll");
}

engine::Routine BatchPresses::PushOut() {
    // Slides begin where the keys stand now, so a key that was never pushed has equal ends and
    // does not move.
    std::vector<engine::Vec3> from;
    for (const engine::Handle<OrderedPressKey>& key : buttons)
        from.push_back(key ? key->transform().localPosition() : engine::Vec3{});
    for (float elapsed = 0; elapsed < pushSeconds; elapsed += engine::Time::deltaTime()) {
        for (size_t k = 0; k < buttons.size() && k < rests_.size(); ++k)
            if (OrderedPressKey* key = buttons[k].get())
                key->transform().setLocalPosition(puzzle::lerpClamped(from[k], rests_[k], elapsed / pushSeconds));
        co_await engine::NextFrame{};
    }
    EndReset();
}

void BatchPresses::EndReset() {
    // The second bound stops at the positions start() recorded. Setting the exact rest position
    // also completes a slide that was cut short or never ran.
    for (size_t k = 0; k < buttons.size() && k < rests_.size(); ++k)
        if (OrderedPressKey* key = buttons[k].get()) {
            key->transform().setLocalPosition(rests_[k]);
            key->Release();
            SetCollider(*key, true);
        }
    phase_ = Phase::Ready;
}

void BatchPresses::SetCollider(OrderedPressKey& key, bool on) {
    if (engine::Collider2D* collider = key.gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(on);
}

void BatchPresses::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // The phase is copied first because the endings below change `phase_`. A cut push still counts
    // its key, and a cut wait still gets its judgement.
    const Phase was = phase_;
    if (was == Phase::Ready) return;
    stopRoutine(routine_); // the close stops it anyway; its end is kept
    if (was == Phase::Pushing) EndPush();
    else if (was == Phase::Waiting) Judge();
    else EndReset();
}

void BatchPresses::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
