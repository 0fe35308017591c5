/*
 * Turns a sideways drag of the clip into a sequence of entered pins and compares that sequence
 * with the code. A press picks the clip up, each hold moves it and runs MoveKlips, and MoveKlips
 * hands a newly entered pin to CheckFinish before raising it. `current_` holds the last recorded
 * pin numbers, as many as the code has, and `brojac_` counts those recorded since the last
 * restart. Unsolvable replays the same geometry on the data without moving anything.
 */
#include "game/puzzles/pinlock/PinLockMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace game {

void PinLockMinigame::awake() {
    current_.assign(wanted.size(), 0);
    OnceFinishedController::awake();
}

float PinLockMinigame::trackLength() const {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    return zones && zones->isFourThree() ? 6.75f : 9.0f;
}

void PinLockMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // Stays null when the press hits something other than the clip, which makes Holding and
    // Released do nothing.
    tempPiece_ = o ? o->getComponent<LockClip>() : nullptr;
    LockClip* clip = tempPiece_.get();
    if (!clip) return;
    tempStartPosition_ = clip->transform().position();
    pressPoint_ = puzzle::screenToWorld(screenPos);
    puzzle::fire("piecePress");
}

void PinLockMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    LockClip* clip = tempPiece_.get();
    if (solved() || !clip) return;
    // The finger's travel since the press is added to the clip's start, so the clip does not jump
    // to the finger when grabbed off centre.
    engine::Vec3 target = tempStartPosition_ + (puzzle::screenToWorld(screenPos) - pressPoint_);
    const float right = transform().position().x;
    // With the controller at x 5 and a track of 9, the target stays within -4 and 5.
    target.x = std::clamp(target.x, right - trackLength(), right);
    target.y = tempStartPosition_.y;
    const engine::Vec3 at = clip->transform().position();
    // Covers only a part of the remaining way: with `trail` 0.2 and a target 1 unit off, the clip
    // moves 0.2, then 0.16.
    clip->transform().setPosition(at + (target - at) * trail);
    MoveKlips();
}

void PinLockMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    LockClip* clip = tempPiece_.get();
    if (solved() || !clip) return;
    if (isClick) clip->transform().setPosition(tempStartPosition_);
    tempPiece_ = nullptr;
    puzzle::fire("pieceRelease");
}

void PinLockMinigame::MoveKlips() {
    const engine::GameObject* tip = VrhSpajalice.get();
    if (!tip) return;
    const float x = tip->transform().position().x;
    for (const engine::Handle<LockPin>& h : klipObjects) {
        LockPin* pin = h.get();
        // `solved()` is asked for each pin because CheckFinish may finish the puzzle in the middle
        // of this loop.
        if (!pin || solved()) continue;
        const float px = pin->transform().position().x;
        if (!(px - 0.5f < x && x < px + 0.5f)) continue;
        if (pin != oldClosestKlip_.get()) {
            // Must run before the raise: CheckFinish records only a pin that is still down, and
            // after a wrong pin it lowers all, this one included.
            CheckFinish(*pin);
            pin->MoveUp(true);
        }
        // Not cleared between pins, so leaving a pin and coming back to it does nothing until
        // another pin has been entered.
        oldClosestKlip_ = pin;
    }
}

void PinLockMinigame::LowerAll() {
    for (const engine::Handle<LockPin>& h : klipObjects)
        if (LockPin* pin = h.get()) pin->MoveUp(false);
}

// A pin that is already up is not recorded, so the tip can pass over it without breaking the
// order.
void PinLockMinigame::CheckFinish(LockPin& lockerKlip) {
    const size_t n = wanted.size();
    if (current_.size() != n) current_.assign(n, 0);
    if (!lockerKlip.IsUp()) {
        current_.push_back(lockerKlip.index);
        ++brojac_;
        puzzle::fire("klipUp");
    }
    while (current_.size() > n) current_.erase(current_.begin());
    if (current_ == wanted) Finish();
    const size_t run = std::min(static_cast<size_t>(std::max(brojac_, 0)), n);
    // Compares the newest `run` entries with the start of the code. After pins 4 and 5, `current_`
    // is 0, 0, 0, 0, 4, 5 and `run` is 2, so 4, 5 is matched with the code's first two. A `run` of
    // 0 matches trivially.
    const bool right = std::equal(current_.end() - static_cast<std::ptrdiff_t>(run), current_.end(), wanted.begin());
    if (right) {
        // A correct first pin also lowers a pin left standing by an earlier wrong try; left up,
        // that pin would never be recorded.
        if (run == 1 && current_.back() == wanted.front()) {
            for (const engine::Handle<LockPin>& h : klipObjects)
                if (LockPin* pin = h.get(); pin && pin->index != wanted.front()) pin->MoveUp(false);
            brojac_ = 1;
        }
        return;
    }
    LowerAll();
    brojac_ = 0;
    current_.assign(n, 0);
}

void PinLockMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string PinLockMinigame::Unsolvable() const {
    const engine::GameObject* tip = VrhSpajalice.get();
    if (!tip) return "it has no clip tip";
    if (wanted.empty()) return "its code is empty";
    std::map<int, float> xOf; // pin index -> world x
    std::vector<float> xs;
    for (size_t k = 0; k < klipObjects.size(); ++k) {
        const LockPin* pin = klipObjects[k].get();
        if (!pin) return "pin " + std::to_string(k) + " is missing";
        if (!xOf.emplace(pin->index, pin->transform().position().x).second)
            return "two pins have the number " + std::to_string(pin->index);
        xs.push_back(pin->transform().position().x);
    }
    std::sort(xs.begin(), xs.end());
    // The pin windows are open intervals of half a unit each way, so centres exactly 1 apart do
    // not overlap, while pins at 2.0 and 2.9 would share 2.4 to 2.5.
    for (size_t k = 1; k < xs.size(); ++k)
        if (xs[k] - xs[k - 1] < 1.0f) return "two pins stand less than 1 apart, so the tip can be in both";
    // the tip's reach: it moves with the clip, whose x stays in [right - track, right]
    const float right = transform().position().x;
    const engine::Transform* clip = tip->transform().parent(); // the tip rides on the clip
    // The tip keeps this distance from the clip during a drag, so the clip's range shifted by it
    // is the tip's range.
    const float offset = clip ? tip->transform().position().x - clip->position().x : 0.0f;
    const float lo = right - trackLength() + offset, hi = right + offset;
    for (int index : wanted) {
        auto it = xOf.find(index);
        if (it == xOf.end()) return "pin " + std::to_string(index) + " of the code is not in the lock";
        if (it->second <= lo - 0.5f || it->second >= hi + 0.5f) return "pin " + std::to_string(index) + " lies off the clip's track";
    }
    // after the code's first pin all others are down; each next pin must be
    // reached passing only pins already raised by the code
    std::set<int> raised{wanted.front()};
    // With pins standing in number order, the step from 5 to 3 passes 4, which is already raised;
    // a code starting 4, 6 would fail at 5.
    for (size_t k = 1; k < wanted.size(); ++k) {
        const float from = xOf[wanted[k - 1]], to = xOf[wanted[k]];
        for (const auto& [index, x] : xOf)
            if (x > std::min(from, to) && x < std::max(from, to) && !raised.count(index))
                return "on the way from pin " + std::to_string(wanted[k - 1]) + " to pin " +
                       std::to_string(wanted[k]) + " the tip must pass pin " + std::to_string(index) +
                       ", which is still down";
        raised.insert(wanted[k]);
    }
    return {};
}

} // namespace game
