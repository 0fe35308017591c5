/*
 * Runs a game of stopping dots in turn, driven by presses and releases on two buttons. A press is
 * remembered in `tempButton_`, and a click released on the same button starts or stops the current
 * dot or resets the game. `currentIndex_` and `isMoving_` say whose turn it is and what the next
 * click does. Stopping the last dot leads to the finish or to a reset.
 */
#include "game/puzzles/dots/MovingDotsMinigame.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelStatics.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Distance from p to the segment a..b.
float toSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    // The share along the segment is clamped so that points beyond an end measure to that end.
    // With a at y 2, b at y -2 and p at (0.5, 3), t is -0.25, becomes 0, and the distance is about
    // 1.12. A zero-length track skips the division and measures to a.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / len2, 0.0f, 1.0f) : 0.0f;
    const engine::Vec3 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
// Takes a point in the local space of o's parent to world space; without a parent, local is
// already world.
engine::Vec3 inParentOf(const engine::GameObject& o, engine::Vec3 local) {
    const engine::GameObject* parent = o.parent();
    return parent ? parent->transform().transformPoint(local) : local;
}
} // namespace

std::string MovingDotsMinigame::Unsolvable() const {
    if (circles.empty()) return "there are no dots";
    for (size_t k = 0; k < circles.size(); ++k) {
        const MovingDot* dot = circles[k].get();
        if (!dot || !dot->complete()) return "dot " + std::to_string(k) + " lacks a track end, its start, its mark or its dot";
        const engine::GameObject& c = *dot->circle;
        // `MoveCircle` changes y alone, so the track keeps the circle's own x and z and takes just
        // the heights from the two ends.
        engine::Vec3 top = c.transform().localPosition(), bottom = top;
        top.y = dot->pointA->transform().localPosition().y;
        bottom.y = dot->pointB->transform().localPosition().y;
        // Compared in world space with the same limit as `IsCorrect`, so a mark exactly 0.8 from
        // the track still passes.
        if (toSegment(dot->finishPos->transform().position(), inParentOf(c, top), inParentOf(c, bottom)) >
            MovingDot::kNear)
            return "the mark of dot " + std::to_string(k) + " lies out of reach of its track";
    }
    return {};
}

void MovingDotsMinigame::ShowPressed(engine::GameObject* button, bool pressed) {
    if (!button) return;
    if (auto* r = button->getComponent<engine::SpriteRenderer>()) r->setEnabled(!pressed);
    if (engine::GameObject* look = button->child(0)) look->setActive(pressed);
}

void MovingDotsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    if (!o || (o != stopButton.get() && o != restartButton.get())) return;
    tempButton_ = o;
    ShowPressed(o, true);
}

void MovingDotsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    engine::GameObject* pressed = tempButton_.get();
    if (solved() || !pressed) return;
    // A release elsewhere, or one that is not a click, performs no action but still restores both
    // buttons below.
    if (isClick && hit.gameObject() == pressed) {
        if (pressed == stopButton.get()) OnStartButtonClick();
        else ResetGame();
    }
    ShowPressed(stopButton.get(), false);
    ShowPressed(restartButton.get(), false);
    tempButton_ = nullptr;
}

void MovingDotsMinigame::OnStartButtonClick() {
    const int n = static_cast<int>(circles.size());
    // After the last dot is stopped and the game is won, the index equals n; this keeps further
    // clicks from reading past the list. It also covers an empty list.
    if (currentIndex_ >= n) return;
    MovingDot* dot = circles[static_cast<size_t>(currentIndex_)].get();
    if (!isMoving_) {
        if (dot) dot->StartMovement(levelRandom().value01() > 0.5f);
        isMoving_ = true;
        return;
    }
    if (dot) dot->StopMovement();
    isMoving_ = false;
    // With three dots, clicks one, three and five start a dot and two, four and six stop it; the
    // sixth raises the index to 3 and judges.
    if (++currentIndex_ < n) return;
    if (AreAllCirclesCorrect()) Finish();
    else ResetGame();
}

void MovingDotsMinigame::ResetGame() {
    for (const auto& h : circles)
        if (MovingDot* dot = h.get()) dot->ResetPosition();
    currentIndex_ = 0;
    isMoving_ = false;
}

bool MovingDotsMinigame::AreAllCirclesCorrect() const {
    // A null dot counts as wrong, so a gap in the list ends in a reset rather than a win.
    return std::all_of(circles.begin(), circles.end(),
                       [](const engine::Handle<MovingDot>& h) { return h.get() && h->IsCorrect(); });
}

void MovingDotsMinigame::OnFinish() {
    for (const auto& h : checkmarks)
        if (engine::GameObject* mark = h.get()) mark->setActive(true);
}

void MovingDotsMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    ShowPressed(stopButton.get(), false);
    ShowPressed(restartButton.get(), false);
    tempButton_ = nullptr;
    if (!solved()) ResetGame(); // a dot cut short by the close starts over
}

void MovingDotsMinigame::MiniGameSkipped() {
    engine::Log::info(actualMiniGameID, "Minigame skipped!");
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
