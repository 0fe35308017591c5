/*
 * Stacks the active children downwards from the top edge by rewriting their vertical anchors and
 * anchored positions, then can resize the object to fit.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

void VerticalLayoutGroup::layout() {
    GameObject* go = gameObject();
    if (!go) return;
    const UiLayout own = UiTree::layout(*go);
    // The children are placed in this rect's own units.
    const float width = own.scale.x != 0 ? own.rect.width / own.scale.x : 0;

    float cursor = paddingTop;
    int placed = 0;
    for (GameObject* child : go->children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->getComponent<RectTransform>();
        if (!rt) continue;
        // Spacing goes only between placed children; skipped ones add none.
        if (placed++ > 0) cursor += spacing;
        const float h = rt->sizeDelta.y;
        rt->anchorMin.y = rt->anchorMax.y = 1;
        const float anchorWidth = width * (rt->anchorMax.x - rt->anchorMin.x);
        const float childWidth = anchorWidth + rt->sizeDelta.x;
        // Puts the child's centre on the group's: with width 200, anchors and pivot at 0 and
        // sizeDelta.x 50, x is 100 - 25 = 75.
        rt->anchoredPosition.x =
            width * (0.5f - rt->anchorMin.x) - anchorWidth * rt->pivot.x - (0.5f - rt->pivot.x) * childWidth;
        // The pivot lies (1 - pivot.y) * h below the child's top.
        rt->anchoredPosition.y = -cursor - (1 - rt->pivot.y) * h;
        cursor += h;
    }
    if (controlContentHeight)
        if (auto* rt = go->getComponent<RectTransform>()) rt->setSizeWithCurrentAnchors(1, cursor + paddingBottom);
}

} // namespace engine
