/*
 * Samples a cubic curve into points and, during a drag, puts the object at the place on them that
 * PlaceFor picks. GenerateLine has to run first, from start or from the zoom zone's event.
 * MouseDown then opens the drag, MouseDrag maps the pointer through the camera to a place, and
 * MouseUp closes it. Curve points and pointer are in world coordinates, and a drag keeps the
 * object's own z.
 */
#include "game/room/mechanics/DraggableOnBezierObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
constexpr const char* kTag = "DraggableOnBezierObject";
constexpr float kLineWidth = 0.1f;

engine::Vec2 xy(engine::Vec3 v) { return {v.x, v.y}; }
} // namespace

void DraggableOnBezierObject::onEnable() {
    if (ZoomZoneController* zones = ZoomZoneController::instance.get())
        zones->zoomZoneAnimationFinished.add(this, &DraggableOnBezierObject::ZoomZoneAnimationFinished);
}

void DraggableOnBezierObject::onDisable() {
    // Pairs with onEnable, so a disabled object is no longer called and enabling it again does not
    // subscribe it twice.
    if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->zoomZoneAnimationFinished.removeAll(this);
}

void DraggableOnBezierObject::start() {
    if (!isInZoomZone) GenerateLine();
}

void DraggableOnBezierObject::ZoomZoneAnimationFinished() {
    if (isInZoomZone) GenerateLine();
}

engine::Vec3 DraggableOnBezierObject::CalculatePosition(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                                        engine::Vec3 p3) {
    const float u = 1 - t;
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points
    // 0.125, 0.375, 0.375 and 0.125.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

engine::Vec2 DraggableOnBezierObject::GetClosestPoint(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    const engine::Vec2 d = p2 - p1;
    const float lengthSquared = engine::Vec2::dot(d, d);
    // A segment this short counts as a single point, which keeps the division below away from
    // zero.
    if (std::sqrt(lengthSquared) < kShortSegment) return p1;
    float t = engine::Vec2::dot(p3 - p1, d) / lengthSquared;
    // Clamping keeps the result on the segment. From (0,0) to (4,0) with the pointer at (6,3), t
    // is 24 / 16 = 1.5, becomes 1 and gives (4,0).
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return p1 + d * t;
}

void DraggableOnBezierObject::GenerateLine() {
    // precision is the divisor for t, and at least 1 is needed to get the two points PlaceFor asks
    // for.
    if (precision < 1) {
        engine::Log::warning(kTag, gameObject()->name() + ": precision " + std::to_string(precision) + " raised to 1");
        precision = 1;
    }
    startPosition_ = transform().localPosition();
    // The anchor is reused on later builds. Taking the object's current position instead would
    // shift the curve each time it is rebuilt after a drag.
    if (!startingPointObject_) {
        engine::GameObject* anchor = gameObject()->world().createObject(gameObject()->name() + " curve start", gameObject()->parent());
        anchor->transform().setPosition(transform().position());
        startingPointObject_ = anchor;
    }
    // The offsets are added in world space, so the parent's rotation and scale do not turn or
    // stretch the curve.
    const engine::Vec3 a = startingPointObject_->transform().position();
    linePoints_.clear();
    for (int i = 0; i <= precision; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(precision);
        linePoints_.push_back(CalculatePosition(t, a + startPoint, a + startTangent, a + endTangent, a + endPoint));
    }
    if (drawLine) {
        auto* line = gameObject()->getComponent<engine::LineRenderer>();
        if (!line) line = gameObject()->addComponent<engine::LineRenderer>();
        line->width = kLineWidth;
        line->points = linePoints_;
    }
    // Without this flag every rebuild, not just the first, puts the object back at the start of
    // the curve.
    if (dontMoveOnStart) return;
    const engine::Vec3 p = transform().position();
    transform().setPosition({linePoints_.front().x, linePoints_.front().y, p.z});
}

bool DraggableOnBezierObject::PlaceFor(engine::Vec2 pointer, engine::Vec2& place) const {
    if (linePoints_.size() < 2) return false;
    float best = std::numeric_limits<float>::max();
    if (bezierFollowType == BezierFollowType::Unrestricted) {
        for (size_t i = 0; i + 1 < linePoints_.size(); ++i) {
            const engine::Vec2 candidate = GetClosestPoint(xy(linePoints_[i]), xy(linePoints_[i + 1]), pointer);
            const float d = engine::Vec2::distance(candidate, pointer);
            // The strict comparison keeps the earlier segment when two are equally near.
            if (d < best) {
                best = d;
                place = candidate;
            }
        }
        return true;
    }
    const bool pinX = bezierFollowType == BezierFollowType::PinToX;
    for (size_t i = 0; i + 1 < linePoints_.size(); ++i) {
        const engine::Vec3 p = linePoints_[i];
        // Only one axis is compared. With PinToX and samples at x = 0, 1, 2 and 3, a pointer at x
        // = 1.4 picks 1, and one at x = 3 picks 2.
        const float d = std::abs(pinX ? p.x - pointer.x : p.y - pointer.y);
        if (d < best) {
            best = d;
            place = xy(p);
        }
    }
    return true;
}

void DraggableOnBezierObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    objectStartPosition_ = transform().position();
    dragStarted_ = true;
    reportedNoCurve_ = false;
}

void DraggableOnBezierObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    const engine::Camera* camera = engine::Camera::main();
    // A drag counts only after a MouseDown on this object, which also set the position to return
    // to.
    if (!dragStarted_ || !camera) return;
    const engine::Vec3 pointer = camera->screenToWorldPoint(mousePosition);
    engine::Vec2 place;
    if (!PlaceFor(xy(pointer), place)) {
        if (!reportedNoCurve_) engine::Log::warning(kTag, gameObject()->name() + " was dragged before its curve was built");
        reportedNoCurve_ = true;
        return;
    }
    transform().setPosition({place.x, place.y, transform().position().z});
}

void DraggableOnBezierObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    dragStarted_ = false;
}

// Goes back to where the last press found the object, not to the start of the curve.
void DraggableOnBezierObject::ReturnToStartPosition() { transform().setPosition(objectStartPosition_); }

} // namespace game
