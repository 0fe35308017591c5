#pragma once
// The base of the layout groups: padding, where the children's block sits
// (childAlignment) and the shared placing of one child along one axis.
// Groups lay out their active children that do not ignore layout, in
// sibling order. Layout runs before the canvas draws and before pointer ray
// casts (innermost groups first), so positions are current within a frame.
// Positions along an axis are in this rect's own units, from its left
// (axis 0) or top (axis 1) edge.

#include "engine/core/Component.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RectTransform;

enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                            LowerLeft, LowerCenter, LowerRight };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                     LowerLeft, LowerCenter, LowerRight);

namespace engine {

class LayoutGroup : public Component {
public:
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperCenter;

    // Places the children (also called by the event system and the painter).
    virtual void layout() = 0;
    // What the children need along the axis, padding included.
    virtual float preferredSize(int axis) const = 0;

protected:
    std::vector<RectTransform*> layoutChildren() const;
    // This rect's size in its own units.
    float ownSize(int axis) const;
    float padding(int axis) const { return axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom; }
    float paddingStart(int axis) const { return axis == 0 ? paddingLeft : paddingTop; }
    // 0, 0.5 or 1: where spare space leaves the block along the axis.
    float alignment(int axis) const;
    // The child's size along the axis now, in this rect's units.
    float childSize(const RectTransform& child, int axis) const;
    // Puts the child at `pos` from this rect's start edge with `size`,
    // keeping its anchors (pinChild first to give them one point).
    void placeChild(RectTransform& child, int axis, float pos, float size) const;
    // Collapses the child's anchors on the axis onto this rect's start edge.
    static void pinChild(RectTransform& child, int axis);
};

} // namespace engine
