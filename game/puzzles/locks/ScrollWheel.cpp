/*
 * Turns a wheel of faces by tap, drag or code and reports where it comes to rest. The position is
 * one fractional number, scrollValue_, whose whole values are faces; SetNumbersPosition turns it
 * into places for the face objects. Pressed records the starting point, Holding moves the value
 * with the finger, and Released starts either a one-step tap or a settle onto a face. Both run
 * through Animate, which ends in CheckFinish and may then serve queued taps.
 */
#include "game/puzzles/locks/ScrollWheel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/util/Rounding.h"
#include "game/level/LevelStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/puzzles/locks/WheelScroll.h"

#include <cmath>

namespace game {

namespace {
// Measured along the wheel's axis in the units pointerWorld returns, which are screen units when
// there is no main camera.
constexpr float kTapBand = 0.1f;

float along(engine::Vec3 v, bool horizontal) { return horizontal ? v.x : v.y; }
float across(engine::Vec3 v, bool horizontal) { return horizontal ? v.y : v.x; }
// Depth is always 0, so a face placed this way loses any local z of its own.
engine::Vec3 place(float on, float off, bool horizontal) {
    return horizontal ? engine::Vec3{on, off, 0} : engine::Vec3{off, on, 0};
}
} // namespace

void ScrollWheel::onEnable() {
    if (faces.empty()) return;
    currentIndex = WheelScroll::nearestFace(static_cast<float>(currentIndex), faceCount());
    scrollValue_ = static_cast<float>(currentIndex);
    SetNumbersPosition(scrollValue_, true);
    if (!parkAtEnable) return;
    // This also parks the two neighbours that were just placed; they return to their places at the
    // next move of the wheel.
    engine::GameObject* parking = swappedAnchors ? startPos.get() : hidePos.get();
    for (int k = 0; k < faceCount(); ++k)
        if (engine::GameObject* face = faces[static_cast<size_t>(k)].get(); face && parking && k != currentIndex)
            face->transform().setPosition(parking->transform().position());
}

void ScrollWheel::start() { CheckFinish(); }

bool ScrollWheel::isMoving() const { return tap_.isRunning() || settle_.isRunning(); }

MinigameObject* ScrollWheel::currentMinigame() const {
    MinigameController* hub = MinigameController::instance.get();
    return hub ? hub->currentMinigame.get() : nullptr;
}

// While the hint plays, a wheel already on its right face is locked, so that the player cannot
// turn it away again. A true result also implies a current mini-game, which Released relies on
// when it asks for the hint to repeat.
bool ScrollWheel::guarded() const {
    MinigameObject* mg = currentMinigame();
    return hintGuard && mg && mg->isHintPlaying() && currentIndex == finishIndex;
}

engine::Vec3 ScrollWheel::pointerWorld(engine::Vec2 screenPos) {
    engine::Vec3 p{screenPos.x, screenPos.y, 0};
    if (engine::Camera* camera = engine::Camera::main()) p = camera->screenToWorldPoint(p);
    return p;
}

void ScrollWheel::Pressed(engine::Vec2 screenPos) {
    if (!currentMinigame() || guarded()) return;
    clickIsActive_ = false;
    clickEnabled_ = true;
    stopRoutine(settle_);
    // A step from 2 to 3 cut at 2.4 still has currentIndex 2; counting the next tap from there
    // would aim at 3 again, so StartTap uses tapTo_ instead.
    tapCut_ = !tapQueue && tap_.isRunning(); // an unqueued tap restarts from the cut step's end
    if (tapCut_) stopRoutine(tap_);
    startScrollValue_ = scrollValue_;
    startPointer_ = along(pointerWorld(screenPos), horizontal);
    previousDiff_ = diff_ = deltaDiff_ = 0; // a press that never moves settles without a flick
}

void ScrollWheel::Holding(engine::Vec2 screenPos) {
    if (clickIsActive_ || !currentMinigame() || guarded() || faces.empty()) return;
    previousDiff_ = diff_;
    diff_ = along(pointerWorld(screenPos), horizontal) - startPointer_;
    // Once the finger leaves the band, clickEnabled_ stays false until the next press or TapAt, so
    // a drag that returns to its start still settles instead of counting as a tap.
    if (std::fabs(diff_) > kTapBand) {
        if (clickEnabled_) {
            stopRoutine(tap_);
            clickEnabled_ = false;
        }
    } else if (clickEnabled_ && dragThreshold) {
        return;
    }
    deltaDiff_ = diff_ - previousDiff_;
    const float n = static_cast<float>(faceCount());
    float v = startScrollValue_ - diff_ * scrollSpeedFactor;
    // Keeps the value from -0.5 up to n - 0.5. On ten faces 9.6 becomes -0.4, and the drag's start
    // moves by the same 10 so that the next frame continues from there without a jump.
    if (v >= n - 0.5f) { v -= n; startScrollValue_ -= n; }
    if (v < -0.5f) { v += n; startScrollValue_ += n; }
    scrollValue_ = v;
    // The index is left alone during a drag. Otherwise passing the right face during a hint would
    // make guarded() true and stop the drag midway.
    SetNumbersPosition(v, false);
}

void ScrollWheel::Step(int direction) {
    tapDirection = direction;
    TapAt({});
}

void ScrollWheel::TapAt(engine::Vec2 screenPos) {
    // No press precedes a tap made by code, so the flag an earlier drag may have cleared is set
    // here.
    clickEnabled_ = true;
    Released(true, screenPos);
}

void ScrollWheel::Released(bool isClick, engine::Vec2 screenPos) {
    if (guarded()) {
        currentMinigame()->RepeatKeypadHint();
        return;
    }
    if (!currentMinigame() || faces.empty()) return;
    if (isClick && clickEnabled_) {
        clickIsActive_ = true;
        if (tap_.isRunning() && tapQueue) {
            // Only the number of waiting taps is kept, not their sides; with tapBySide they repeat
            // the direction of the running step.
            ++counter_;
            return;
        }
        int direction = tapDirection;
        if (tapBySide)
            direction = pointerWorld(screenPos).x - transform().position().x > offsetForClick ? 1 : -1;
        Feedback();
        StartTap(direction);
    } else {
        StartSettle();
        Feedback();
    }
}

void ScrollWheel::StartTap(int direction) {
    stopRoutine(tap_);
    tapDir_ = direction;
    const float base = tapQueue ? scrollValue_ : tapCut_ ? tapTo_ : static_cast<float>(currentIndex);
    tapCut_ = false;
    const float to = WheelScroll::tapTarget(base, direction);
    // the same face one turn away when that is nearer: a step never sweeps round the wheel
    tapTo_ = scrollValue_ + std::remainder(to - scrollValue_, static_cast<float>(faceCount()));
    // The target may lie outside the faces: on ten faces, going from 9 to 0 gives a remainder of 1
    // and so a target of 10. SetScrollValue wraps each value on the way, and the wheel moves one
    // face instead of nine back.
    tap_ = startRoutine(Animate(scrollValue_, tapTo_, true), "AnimateClick");
}

void ScrollWheel::StartSettle() {
    stopRoutine(tap_); // the settle owns the value: a running tap and its queue end here
    counter_ = 0;
    stopRoutine(settle_);
    settle_ = startRoutine(Animate(scrollValue_, WheelScroll::settleTarget(scrollValue_, deltaDiff_), false),
                           "ScrollToClosestNumber");
}

engine::Routine ScrollWheel::Animate(float from, float to, bool serveQueue) {
    float t = engine::Time::deltaTime();
    co_await engine::NextFrame{};
    for (;;) {
        SetScrollValue(WheelScroll::blend(from, to, t, stepSeconds));
        if (t >= stepSeconds) break;
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Ends exactly on the target whatever the last frame's length was. The index follows the
    // nearest face during the motion, but CheckFinish runs only now, so faces passed on the way
    // are not reported.
    SetScrollValue(to);
    CheckFinish();
    if (!serveQueue) co_return;
    if (counter_ > 0 && !allFinished_ && !guarded()) {
        --counter_;
        Feedback();
        // This routine is the one held in tap_, and StartTap stops and replaces it, so nothing may
        // follow this call.
        StartTap(tapBySide ? tapDir_ : tapDirection);
    }
}

void ScrollWheel::Feedback() {
    if (!clickReaction.empty())
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction(clickReaction, CompletionType::Normal);
    if (clickSound)
        if (SoundManager* sound = SoundManager::instance.get()) {
            static constexpr SoundItem kClicks[] = {SoundItem::Coins_Click_1, SoundItem::Coins_Click_2,
                                                    SoundItem::Coins_Click_3};
            sound->PlaySound(kClicks[levelRandom().range(0, 3)]);
        }
}

void ScrollWheel::SetScrollValue(float value) {
    scrollValue_ = WheelScroll::wrap(value, faceCount());
    SetNumbersPosition(scrollValue_, true);
}

void ScrollWheel::SetNumbersPosition(float value, bool changeIndex) {
    const int n = faceCount();
    if (n == 0) return;
    const int i = WheelScroll::nearestFace(value, n);
    if (changeIndex) currentIndex = i;
    engine::GameObject* end = endPos.get();
    engine::GameObject* next = swappedAnchors ? hidePos.get() : startPos.get();
    // The end and next anchors are read in local space and need the same parent space as the
    // faces; parking is copied as a world position and may sit elsewhere.
    engine::GameObject* parking = swappedAnchors ? startPos.get() : hidePos.get();
    const float endAt = end ? along(end->transform().localPosition(), horizontal) : 0;
    const float spacing = endAt - (next ? along(next->transform().localPosition(), horizontal) : endAt - 1);
    const float cross = crossAtZero || !next ? 0 : across(next->transform().localPosition(), horizontal);
    const float offset = value - static_cast<float>(engine::roundHalfEven(value));
    // With end at 0 and next at -1 the spacing is 1, so value 2.25 puts face 2 at 0.25, face 1 at
    // 1.25 and face 3 at -0.75. A missing next anchor also gives a spacing of 1.
    const float at = offset * spacing + endAt;
    // With two faces both neighbours are the same one, and the n > 2 test below gives it the
    // following place.
    const int prev = (i + n - 1) % n, after = (i + 1) % n;
    for (int k = 0; k < n; ++k) {
        engine::GameObject* face = faces[static_cast<size_t>(k)].get();
        if (!face) continue;
        if (k == i) face->transform().setLocalPosition(place(at, cross, horizontal));
        else if (k == prev && n > 2) face->transform().setLocalPosition(place(at + spacing, cross, horizontal));
        else if (k == after) face->transform().setLocalPosition(place(at - spacing, cross, horizontal));
        else if (engine::GameObject* park = parking) face->transform().setPosition(park->transform().position());
    }
}

void ScrollWheel::CheckFinish() {
    if (hintMarks)
        if (MinigameObject* mg = currentMinigame()) mg->SetStepDone(ID, currentIndex == finishIndex);
    // Raised at every rest, on a right face or a wrong one, so a listener must compare the index
    // itself.
    checkFinishEvent.raise();
}

} // namespace game
