/*
 * Resizes the object's own rect on each axis that has a fit mode, and does nothing without a
 * RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::fit() {
    RectTransform* rt = gameObject() ? gameObject()->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // Width is set before height is measured, so a height that depends on the width is taken from
    // the new one.
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float current = axis == 0 ? rt->size().x : rt->size().y;
        const float size = mode == FitMode::MinSize ? LayoutElement::minSize(*gameObject(), axis)
                                                    : LayoutElement::preferredSize(*gameObject(), axis, current);
        rt->setSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace engine
