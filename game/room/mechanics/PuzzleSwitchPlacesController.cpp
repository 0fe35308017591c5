/*
 * Runs a picture puzzle whose parts trade places until each is back at its authored local
 * position. start takes those positions as the solution and shuffles the parts over them. A press
 * then ends in Select, where two taps make a swap, or in Drop, where a part is let go near
 * another. Both start MovePart routines with input off, and moving_ counts them; the last to end
 * restores input and schedules CheckFinish.
 */
#include "game/room/mechanics/PuzzleSwitchPlacesController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/util/Random.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "PuzzleSwitchPlaces";
constexpr const char* kCheckFinish = "CheckFinish";

// Steps by at most maxStep and lands exactly on the target: from 0 to 10 with steps of 4 it goes
// 4, 8, 10. The length test also keeps equal points from dividing by zero.
engine::Vec3 towards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 d = to - from;
    const float length = d.length();
    return length <= maxStep ? to : from + d * (maxStep / length);
}

void grow(engine::GameObject* part, float by) {
    const engine::Vec3 s = part->transform().localScale();
    part->transform().setLocalScale({s.x + by, s.y + by, s.z});
}

} // namespace

void PuzzleSwitchPlacesController::update() { finish_.poll(*this); }

void PuzzleSwitchPlacesController::start() {
    // Empty handles must go first: the loops below use the parts unchecked, and index i has to
    // mean the same part in allParts and finalLocalPositions.
    allParts.erase(std::remove_if(allParts.begin(), allParts.end(), [](const auto& p) { return !p; }), allParts.end());
    finalLocalPositions.clear();
    for (const auto& part : allParts) finalLocalPositions.push_back(part->transform().localPosition());
    std::vector<engine::Vec3> shuffled = finalLocalPositions;
    engine::Random random = engine::Random::fromTime();
    random.shuffle(shuffled);
    for (size_t i = 0; i < allParts.size(); ++i) allParts[i]->transform().setLocalPosition(shuffled[i]);
    enableInteraction = true;
}

bool PuzzleSwitchPlacesController::IsPart(const engine::GameObject* object) const {
    return object && std::any_of(allParts.begin(), allParts.end(), [&](const auto& p) { return p.get() == object; });
}

void PuzzleSwitchPlacesController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* part = hit.gameObject();
    if (!enableInteraction || !IsPart(part)) return;
    pressed_ = part;
    // Kept because a drag moves the part itself; Drop needs the place it came from.
    pressedLocalPosition_ = part->transform().localPosition();
    inputPressedPosition_ = screenPos;
    heldSeconds_ = 0;
    dragging_ = false;
}

void PuzzleSwitchPlacesController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    engine::GameObject* part = pressed_.get();
    if (!part) return;
    heldSeconds_ += engine::Time::deltaTime();
    // A long hold or a far enough pointer makes a drag, and it stays one until the next press even
    // if the pointer comes back.
    if (heldSeconds_ > kDragSeconds || engine::Vec2::distance(screenPos, inputPressedPosition_) > deltaPosition_)
        dragging_ = true;
    if (!dragging_ || !switchPlacesOnDrag) return;
    // A drag gives up a waiting tap selection and shrinks that part back, so the next tap begins a
    // new pair.
    if (engine::GameObject* selected = selected_.get()) {
        grow(selected, -kGrow);
        selected_ = nullptr;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 world = camera->screenToWorldPoint({screenPos.x, screenPos.y, 0});
    const engine::Vec3 at = part->transform().position();
    part->transform().setPosition({world.x, world.y, at.z});
}

void PuzzleSwitchPlacesController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    engine::GameObject* part = pressed_.get();
    if (!enableInteraction || !part) return;
    // With switchPlacesOnClick off, a click is handled as a drop when dragging is allowed.
    if (isClick && switchPlacesOnClick) Select(part);
    else if (switchPlacesOnDrag) Drop(part);
    pressed_ = nullptr;
}

// The first tap enlarges and remembers a part, the second swaps the two. Tapping the same part
// twice swaps it with itself: it stays in place and MovePart only brings its scale back.
void PuzzleSwitchPlacesController::Select(engine::GameObject* part) {
    engine::GameObject* selected = selected_.get();
    grow(part, kGrow);
    if (!selected) {
        selected_ = part;
        return;
    }
    const engine::Vec3 selectedAt = selected->transform().localPosition();
    Swap(selected, part->transform().localPosition(), part, selectedAt);
    selected_ = nullptr;
}

// The nearest other part strictly within range takes the dropped one's place.
void PuzzleSwitchPlacesController::Drop(engine::GameObject* part) {
    engine::GameObject* nearest = nullptr;
    // Starting from the range limit makes one comparison do both jobs: with a range of 2 and parts
    // at 1.5 and 0.8, the limit falls to 1.5, then 0.8, and the second part wins.
    float best = distanceFromOtherPosition;
    const engine::Vec3 at = part->transform().position();
    for (const auto& handle : allParts) {
        engine::GameObject* other = handle.get();
        if (!other || other == part) continue;
        const float d = engine::Vec3::distance(other->transform().position(), at);
        if (d < best) {
            best = d;
            nearest = other;
        }
    }
    // Nothing in range: the part glides back to where it was pressed.
    if (!nearest) {
        enableInteraction = false;
        ++moving_;
        startRoutine(MovePart(part, pressedLocalPosition_));
        return;
    }
    // The other part gets the place held at the press, not the spot of the drop, so the set of
    // places stays the same.
    Swap(part, nearest->transform().localPosition(), nearest, pressedLocalPosition_);
}

void PuzzleSwitchPlacesController::Swap(engine::GameObject* a, engine::Vec3 toA, engine::GameObject* b, engine::Vec3 toB) {
    enableInteraction = false;
    // Both routines are counted before either starts, so the first to end cannot take itself for
    // the last.
    moving_ += a == b ? 1 : 2;
    startRoutine(MovePart(a, toA));
    if (a != b) startRoutine(MovePart(b, toB));
}

engine::Routine PuzzleSwitchPlacesController::MovePart(engine::Handle<engine::GameObject> part, engine::Vec3 target) {
    co_await engine::WaitSeconds{kMoveDelay};
    // A part destroyed on the way falls out of both loops but still counts down below, so input is
    // not left off.
    while (part && engine::Vec3::distance(part->transform().localPosition(), target) > kNear) {
        part->transform().setLocalPosition(towards(part->transform().localPosition(), target, kStepPerFrame));
        co_await engine::NextFrame{};
    }
    // Undoes the growth from Select; a part authored at another scale also ends at 1.
    const engine::Vec3 one{1, 1, 1};
    while (part && engine::Vec3::distance(part->transform().localScale(), one) > kNear) {
        part->transform().setLocalScale(towards(part->transform().localScale(), one, kStepPerFrame));
        co_await engine::NextFrame{};
    }
    if (--moving_ > 0) co_return;
    enableInteraction = !finish_.solved();
    // Drops a check still waiting from an earlier move, so one check follows the latest move.
    cancelInvoke();
    invoke(kCheckFinish, kCheckDelay);
}

bool PuzzleSwitchPlacesController::IsSolved() const {
    for (size_t i = 0; i < allParts.size() && i < finalLocalPositions.size(); ++i) {
        const engine::GameObject* part = allParts[i].get();
        // Compared with a tolerance, and a destroyed part counts as in place.
        if (part && engine::Vec3::distance(part->transform().localPosition(), finalLocalPositions[i]) > kNear) return false;
    }
    return true;
}

void PuzzleSwitchPlacesController::CheckFinish() {
    const bool solved = IsSolved();
    engine::Log::info(kTag, solved ? "solved" : "not solved yet");
    if (solved) Finish();
}

void PuzzleSwitchPlacesController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // Routines and the pending check stop before the parts are placed, or they would move parts
    // again or finish a second time.
    stopAllRoutines();
    cancelInvoke();
    // Stopped routines never reach their own countdown, so the count is reset by hand.
    moving_ = 0;
    selected_ = pressed_ = nullptr;
    for (size_t i = 0; i < allParts.size() && i < finalLocalPositions.size(); ++i)
        if (engine::GameObject* part = allParts[i].get()) {
            part->transform().setLocalPosition(finalLocalPositions[i]);
            part->transform().setLocalScale({1, 1, 1});
        }
    Finish();
}

void PuzzleSwitchPlacesController::Finish() {
    enableInteraction = false;
    finish_.request(*this);
}

} // namespace game
