/*
 * Supplies the geometry that concrete groups use to measure and position children along one axis.
 * Child positions run from the left or top edge, while RectTransform works from the lower-left
 * corner, so placeChild converts between them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf() || LayoutElement::ignored(*child)) continue;
        if (auto* rt = child->getComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::ownSize(int axis) const {
    const UiLayout own = UiTree::layout(*gameObject());
    const float scale = along(own.scale, axis);
    // The laid-out rect includes this object's scale; dividing it out gives the units children
    // use.
    return scale != 0 ? (axis == 0 ? own.rect.width : own.rect.height) / scale : 0;
}

float LayoutGroup::alignment(int axis) const {
    const int i = static_cast<int>(childAlignment);
    // The enum runs by rows of three: LowerCenter is 7, so its column is 1 (0.5) and its row 2
    // (1).
    const int step = axis == 0 ? i % 3 : i / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::childSize(const RectTransform& child, int axis) const {
    const float span = along(child.anchorMax, axis) - along(child.anchorMin, axis);
    return ownSize(axis) * span + along(child.sizeDelta, axis);
}

void LayoutGroup::placeChild(RectTransform& child, int axis, float pos, float size) const {
    const float parent = ownSize(axis);
    const float aMin = along(child.anchorMin, axis), aMax = along(child.anchorMax, axis);
    const float pivot = along(child.pivot, axis);
    along(child.sizeDelta, axis) = size - parent * (aMax - aMin);
    // The child's start edge, from this rect's lower-left corner.
    const float start = axis == 0 ? pos : parent - pos - size;
    // Solves the anchor layout for the offset. In a parent 100 high, pos 10 and size 30 put the
    // lower edge at 60; pinned to the top with pivot 0.5, the offset is 60 - 100 + 15 = -25.
    along(child.anchoredPosition, axis) = start - parent * aMin - parent * (aMax - aMin) * pivot + pivot * size;
}

void LayoutGroup::pinChild(RectTransform& child, int axis) {
    const float edge = axis == 0 ? 0.0f : 1.0f;
    along(child.anchorMin, axis) = edge;
    along(child.anchorMax, axis) = edge;
}

} // namespace engine
