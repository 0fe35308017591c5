/*
 * Answers a layout group's questions about a child's sizes, whether or not the child has a
 * LayoutElement. Missing and negative values become 0 for the minimum and flexible sizes, while an
 * unset preferred size falls back to a nested group and then to the current size.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

bool LayoutElement::ignored(const GameObject& object) {
    const LayoutElement* e = object.getComponent<LayoutElement>();
    return e && e->ignoreLayout;
}

float LayoutElement::minSize(const GameObject& object, int axis) {
    const LayoutElement* e = object.getComponent<LayoutElement>();
    const float v = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1;
    return std::max(0.0f, v);
}

float LayoutElement::preferredSize(const GameObject& object, int axis, float current) {
    const LayoutElement* e = object.getComponent<LayoutElement>();
    float v = e ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : -1;
    if (v < 0) {
        // A nested group asks for what its children need.
        if (const LayoutGroup* g = object.getComponent<LayoutGroup>()) v = g->preferredSize(axis);
        else v = current;
    }
    // The minimum wins over a smaller preference: preferred 50 with minimum 80 gives 80. A
    // preferred size of 0 counts as set.
    return std::max(v, minSize(object, axis));
}

float LayoutElement::flexibleSize(const GameObject& object, int axis) {
    const LayoutElement* e = object.getComponent<LayoutElement>();
    const float v = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1;
    return std::max(0.0f, v);
}

} // namespace engine
