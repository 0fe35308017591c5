/*
 * Keeps an object on a straight segment and raises a reaction once it has moved far enough along
 * it. start derives the limits and the line equation from the two ends, and a drag uses them to
 * turn pointer movement into a point on the line. update measures the resulting position afresh,
 * so the trigger test does not depend on what moved the object. Clicks and scripted moves run
 * Glide instead, and isActive holds the trigger back during scripted slides.
 */
#include "game/room/mechanics/DraggableOnLineObject.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/hints/HintHandController.h"
#include "game/room/DraggableObject.h"
#include "game/room/mechanics/LinearLocalMove.h"
#include "game/room/mechanics/RaiseReaction.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kTag = "DraggableOnLineObject";
} // namespace

void DraggableOnLineObject::awake() {
    myColl_ = gameObject()->getComponent<engine::Collider2D>();
    GetValue();
}

void DraggableOnLineObject::start() {
    xLimits_ = {std::min(startPosition.x, endPosition.x), std::max(startPosition.x, endPosition.x)};
    yLimits_ = {std::min(startPosition.y, endPosition.y), std::max(startPosition.y, endPosition.y)};
    const float dx = endPosition.x - startPosition.x;
    // The steep slope stands in for a vertical line. With both ends at x = 2 and y from 0 to 3,
    // the intercept is -1997 and x stays between 1.997 and 2.
    const float slope = dx == 0 ? kVerticalSlope : (endPosition.y - startPosition.y) / dx;
    lineFormula_ = {slope, endPosition.y - slope * endPosition.x};
    // Following y means dividing by the slope in MouseDrag, which a flat line rules out.
    if (slope == 0 && !xIsPreferred) {
        engine::Log::warning(kTag, gameObject()->name() + ": a flat segment cannot follow y; it follows x");
        xIsPreferred = true;
    }
}

void DraggableOnLineObject::update() {
    // With the check switched off, value is not refreshed here either and keeps its earlier
    // reading.
    if (moveOnClick || triggerPoint < 0) return;
    GetValue();
    HandleTriggerPoint();
}

void DraggableOnLineObject::GetValue() {
    const engine::Vec3 p = transform().localPosition();
    if (std::abs(p.x - startPosition.x) < kAtStart && std::abs(p.y - startPosition.y) < kAtStart) {
        value = 0;
        return;
    }
    const float span = xIsPreferred ? std::abs(endPosition.x - startPosition.x) : std::abs(endPosition.y - startPosition.y);
    const float moved = xIsPreferred ? std::abs(p.x - startPosition.x) : std::abs(p.y - startPosition.y);
    // Followed in x from -1 to 1, a slider at 0.5 has moved 1.5 of 2, giving 0.75, which just
    // reaches the default trigger. A span of zero gives 0 instead of a division by zero.
    value = span > 0 ? moved / span : 0;
}

void DraggableOnLineObject::HandleTriggerPoint() {
    if (value < triggerPoint || !isActive) return;
    if (engine::Collider2D* c = myColl_.get()) c->setEnabled(false);
    // Cleared before the reaction is raised, so later updates stop at the test above and do not
    // raise it again.
    isActive = false;
    RaiseReaction(GetInteractableName(), CompletionType::Normal, kTag);
}

void DraggableOnLineObject::MouseDown(engine::Vec3 mousePosition) {
    if (moveOnClick) return;
    DraggableObject::ScreenToWorld(mousePosition, mouseStartPosition_);
    // Pointer and object positions are both kept, so a drag adds only the movement since the press
    // and the object does not jump to the pointer.
    objectStartPosition_ = transform().localPosition();
}

void DraggableOnLineObject::MouseDrag(engine::Vec3 mousePosition) {
    ClickableObject::MouseDrag(mousePosition);
    engine::Vec3 pointer;
    if (moveOnClick || !DraggableObject::ScreenToWorld(mousePosition, pointer)) return;
    const float slope = lineFormula_.x;
    const float intercept = lineFormula_.y;
    float x = 0;
    float y = 0;
    if (xIsPreferred) {
        // The limits hold the smaller end in x and the larger in y, as clamp requires, even when
        // the segment runs backwards. An object at 0 pressed at pointer x 2 and dragged to 2.6
        // goes to 0.6.
        x = std::clamp(objectStartPosition_.x + pointer.x - mouseStartPosition_.x, xLimits_.x, xLimits_.y);
        y = slope * x + intercept;
    } else {
        y = std::clamp(objectStartPosition_.y + pointer.y - mouseStartPosition_.y, yLimits_.x, yLimits_.y);
        // Solves the line equation for x; the slope cannot be 0 here because start switched flat
        // segments to x.
        x = (y - intercept) / slope;
    }
    transform().setLocalPosition({x, y, transform().localPosition().z});
}

void DraggableOnLineObject::InteractableClicked(engine::Vec3 mousePos) {
    ClickableObject::InteractableClicked(mousePos);
    if (!moveOnClick || startedAutoMove_) return;
    startedAutoMove_ = true;
    // Starts from startPosition, wherever the object stands at the click.
    startRoutine(Glide(startPosition, endPosition, kAutoMoveSeconds, true));
}

void DraggableOnLineObject::MoveToStartPos() { Slide(startPosition); }
void DraggableOnLineObject::MoveToEndPosNew() { Slide(endPosition); }
// The running hint stops; once landed the hand points at helperObj.
void DraggableOnLineObject::MoveToEndPos(engine::GameObject* helperObj) {
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
    Slide(endPosition, engine::Handle<engine::GameObject>(helperObj));
}

void DraggableOnLineObject::Slide(engine::Vec3 target, engine::Handle<engine::GameObject> pointAt) {
    // Set before the routine starts, so passing triggerPoint on the way raises nothing.
    isActive = false;
    startRoutine(Glide(transform().localPosition(), target, kScriptedMoveSeconds, false, pointAt));
}

void DraggableOnLineObject::ReturnToStartPosition() { transform().setLocalPosition(objectStartPosition_); }

// Linear over `seconds`, then exactly `to`; `finish` ends the slider there,
// otherwise it is active again. The hint hand then points at `pointAt` if
// that is still there.
engine::Routine DraggableOnLineObject::Glide(engine::Vec3 from, engine::Vec3 to, float seconds, bool finish,
                                             engine::Handle<engine::GameObject> pointAt) {
    co_await LinearLocalMove(gameObject(), from, to, seconds);
    if (finish)
        if (engine::Collider2D* c = myColl_.get()) c->setEnabled(false);
    // A scripted slide makes the slider active again, so after one to the end a later update can
    // still raise the reaction.
    isActive = !finish;
    // The helper is held by handle and looked up only after the wait, since it may be destroyed
    // during the slide.
    if (const engine::GameObject* helper = pointAt.get())
        if (HintHandController* hand = HintHandController::instance.get())
            hand->StartCustomKeypadHint(helper->transform().position());
}

} // namespace game
