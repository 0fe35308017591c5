/*
 * Drives each flip as a routine: `Pressed` starts `FlipKeyCor`, which pairs the second key or
 * hands over to `FlipBackKeys`. `firstSelected_` holds the open first key across presses, and
 * `turning_` the key on its way up. A close cannot wait for the routines, so
 * `OnControllerDisabled` stops them and sets the end positions directly.
 */
#include "game/puzzles/memory/FlipPairsMemory.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <map>

namespace game {

namespace {
constexpr const char* kFlipBlock = "FlipKeyCor";
constexpr const char* kBackBlock = "FlipBackKeys";
const engine::Vec3 kDown{0, 0, 0}, kEdge{0, 90, 0}, kUp{0, 180, 0};

// Turns `keys` from `from` to `to` over `seconds`, one blend a frame, ending exactly on `to`.
engine::Routine turnKeys(std::vector<engine::Handle<FlipKey>> keys, engine::Vec3 from, engine::Vec3 to, float seconds) {
    // With 0.25 seconds, a frame at 0.1 elapsed blends at 0.4. The last blend falls short of 1, so
    // the loop after it sets the exact end angles.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        for (const auto& k : keys)
            if (FlipKey* key = k.get()) key->transform().setLocalEulerAngles(puzzle::angleLerp(from, to, elapsed / seconds));
        co_await engine::NextFrame{};
    }
    for (const auto& k : keys)
        if (FlipKey* key = k.get()) key->transform().setLocalEulerAngles(to);
}

void setColliders(FlipKey& key, bool on) {
    if (auto* c = key.gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(on);
}
} // namespace

void FlipPairsMemory::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || flipping()) return;
    engine::GameObject* o = hit.gameObject();
    FlipKey* key = o ? o->getComponent<FlipKey>() : nullptr;
    // The open first key is refused here; keys already paired have their colliders off.
    if (!key || key == firstSelected_.get()) return;
    const bool second = firstSelected_.get() != nullptr;
    if (!second) firstSelected_ = key;
    turning_ = key;
    tempCor_ = startRoutine(FlipKeyCor(engine::Handle<FlipKey>(key), second), kFlipBlock);
}

engine::Routine FlipPairsMemory::FlipKeyCor(engine::Handle<FlipKey> key, bool second) {
    BlockAnimation(kFlipBlock);
    // A list of one, since `turnKeys` also serves both keys at once in `FlipBackKeys`.
    const std::vector<engine::Handle<FlipKey>> one(1, key);
    co_await turnKeys(one, kDown, kEdge, halfSeconds);
    // The key may have gone during the wait, so the handle is tested again before use.
    if (!key) co_return;
    // The symbol appears at the quarter turn, when the key is edge-on and the change shows least.
    key->SetSymbolActive(true);
    co_await turnKeys(one, key->transform().localEulerAngles(), kUp, halfSeconds);
    if (!key) co_return;
    turning_ = nullptr;
    // The ID test alone would let two keys with `oddID` pair up, hence the last condition.
    if (second && key->ID == firstSelected_->ID && key->ID != oddID) {
        Pair(*key);
        co_await engine::EndOfFrame{};
        CheckFinish();
    } else if (second) {
        // Started before this routine ends, so `flipping()` goes on refusing presses through the
        // handover.
        restartCor_ = startRoutine(FlipBackKeys(key), kBackBlock);
    }
    UnblockAnimation(kFlipBlock);
}

engine::Routine FlipPairsMemory::FlipBackKeys(engine::Handle<FlipKey> second) {
    BlockAnimation(kBackBlock);
    std::vector<engine::Handle<FlipKey>> both(1, firstSelected_);
    both.push_back(second);
    co_await turnKeys(both, second->transform().localEulerAngles(), kEdge, halfSeconds);
    for (const auto& k : both)
        if (FlipKey* key = k.get()) key->SetSymbolActive(false);
    co_await turnKeys(both, kEdge, kDown, halfSeconds);
    // Kept until both keys are down; clearing it lets the next press count as a first key.
    firstSelected_ = nullptr;
    UnblockAnimation(kBackBlock);
}

// Needs a live `firstSelected_`, which it clears last because `first` is read through it.
void FlipPairsMemory::Pair(FlipKey& second) {
    FlipKey& first = *firstSelected_;
    first.done = second.done = true;
    setColliders(first, false);
    setColliders(second, false);
    firstSelected_ = nullptr;
}

void FlipPairsMemory::FaceDown(FlipKey* key) {
    if (!key) return;
    key->transform().setLocalEulerAngles(kDown);
    key->SetSymbolActive(false);
}

// Gives the result `FlipKeyCor` and `FlipBackKeys` would reach, without waiting for a frame. The
// key is first put fully up, as it may have been stopped at any angle.
void FlipPairsMemory::Judge(FlipKey& second) {
    second.transform().setLocalEulerAngles(kUp);
    second.SetSymbolActive(true);
    if (&second == firstSelected_.get()) return; // a first key: it stays up
    if (second.ID == firstSelected_->ID && second.ID != oddID) {
        Pair(second);
        CheckFinish();
        return;
    }
    FaceDown(firstSelected_.get());
    FaceDown(&second);
    firstSelected_ = nullptr;
}

void FlipPairsMemory::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!flipping()) return;
    FlipKey* key = turning_.get();
    // Read before the routines are stopped, because afterwards `isRunning` could no longer tell
    // which one was under way.
    const bool back = restartCor_.isRunning();
    stopRoutine(tempCor_);
    stopRoutine(restartCor_);
    if (back) {
        // While keys flip back, those not `done` are either in this attempt or already down, so
        // all of them can be set down.
        for (const auto& k : allKeys)
            if (FlipKey* other = k.get(); other && !other->done) FaceDown(other);
        firstSelected_ = nullptr;
    } else if (key) {
        Judge(*key);
    }
    turning_ = nullptr;
    // A stopped routine never reaches its own unblock, so both holds on the back button are
    // released here.
    UnblockAnimation(kFlipBlock);
    UnblockAnimation(kBackBlock);
}

void FlipPairsMemory::CheckFinish() {
    for (const auto& k : allKeys)
        if (const FlipKey* key = k.get(); key && key->ID != oddID && !key->done) return;
    Finish();
}

void FlipPairsMemory::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string FlipPairsMemory::Unsolvable() const {
    std::map<int, int> count;
    for (size_t k = 0; k < allKeys.size(); ++k) {
        const FlipKey* key = allKeys[k].get();
        if (!key) return "key " + std::to_string(k) + " is missing";
        if (!key->symbol()) return "key " + key->gameObject()->name() + " has no symbol " + std::to_string(key->ID);
        ++count[key->ID];
    }
    // The odd key is exempt from the count: with `oddID` 7, a single key 7 passes, while a single
    // key 3 gives "pair 3 has 1 keys".
    for (auto [id, keys] : count)
        if (id != oddID && keys != 2) return "pair " + std::to_string(id) + " has " + std::to_string(keys) + " keys";
    return {};
}

} // namespace game
