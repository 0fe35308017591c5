#pragma once
// An object dragged along a cubic Bezier curve. The curve's four control
// points are offsets from an anchor, an empty object made once under the
// object's parent where the object stood when the curve was first built;
// the curve is sampled into precision + 1 points. The curve is built when
// the object starts, or, with isInZoomZone, when the zoom zone's opening
// animation ends (and on RefreshBezier). While pressed, the object's x and y
// go to the place the follow type picks for the pointer (main camera):
// Unrestricted, the nearest point of the sampled curve; PinToX (PinToY), the
// sample point, the last excluded, whose x (y) is nearest the pointer's.
// A drag before the curve exists moves nothing (logged once a press).

#include "game/room/InteractableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class DraggableOnBezierObject : public InteractableObject {
public:
    enum class BezierFollowType { Unrestricted = 0, PinToX = 1, PinToY = 2 };
    static constexpr float kShortSegment = 0.00001f;

    engine::Vec3 startPoint{};
    engine::Vec3 startTangent{};
    engine::Vec3 endTangent{};
    engine::Vec3 endPoint{-2, 2, 0};
    int precision = 100;
    bool drawLine = false;
    BezierFollowType bezierFollowType = BezierFollowType::Unrestricted;
    bool dontMoveOnStart = false;
    bool isInZoomZone = false;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;

    void ZoomZoneAnimationFinished();
    void RefreshBezier() { ZoomZoneAnimationFinished(); }
    void GenerateLine();
    void ReturnToStartPosition();

    static engine::Vec3 CalculatePosition(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
    // The point of the segment p1-p2 nearest p3.
    static engine::Vec2 GetClosestPoint(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
    // The place on the sampled curve the follow type picks for a pointer;
    // false when the curve has fewer than two points.
    bool PlaceFor(engine::Vec2 pointer, engine::Vec2& place) const;
    const std::vector<engine::Vec3>& LinePoints() const { return linePoints_; }

private:
    std::vector<engine::Vec3> linePoints_;
    engine::Handle<engine::GameObject> startingPointObject_;
    engine::Vec3 objectStartPosition_{};
    engine::Vec3 startPosition_{};
    bool dragStarted_ = false;
    bool reportedNoCurve_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::DraggableOnBezierObject::BezierFollowType, Unrestricted, PinToX, PinToY);
