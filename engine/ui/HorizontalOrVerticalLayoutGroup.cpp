/*
 * Lays children out along one axis and aligns each of them across it. Sizes are gathered first,
 * then spare space is shared out by weight, and only then are children placed, because each
 * position depends on the final sizes before it. preferredSize uses the same per-child sizes, so a
 * group that fits itself ends up as long as its children need.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float HorizontalOrVerticalLayoutGroup::preferredOf(const RectTransform& child, int axis) const {
    if (!controls(axis)) return childSize(child, axis);
    return LayoutElement::preferredSize(*child.gameObject(), axis, childSize(child, axis));
}

float HorizontalOrVerticalLayoutGroup::preferredSize(int axis) const {
    const std::vector<RectTransform*> children = layoutChildren();
    float total = 0;
    for (const RectTransform* c : children) {
        const float s = preferredOf(*c, axis);
        // Lengths add up along the main axis; across it the largest child decides.
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    if (axis == mainAxis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + padding(axis);
}

void HorizontalOrVerticalLayoutGroup::layout() {
    if (!gameObject()) return;
    const int main = mainAxis_, cross = 1 - mainAxis_;
    std::vector<RectTransform*> children = layoutChildren();
    for (RectTransform* c : children) pinChild(*c, main);

    // This comes before ownSize is read below, so the spare space is that of the fitted rect.
    if (fitMainAxis())
        if (auto* own = gameObject()->getComponent<RectTransform>())
            own->setSizeWithCurrentAnchors(main, preferredSize(main));

    // Main axis: sizes, then the spare space by flexible weight.
    std::vector<float> sizes, flex;
    float used = 0, flexTotal = 0;
    for (const RectTransform* c : children) {
        sizes.push_back(preferredOf(*c, main));
        float f = controls(main) ? LayoutElement::flexibleSize(*c->gameObject(), main) : 0;
        // Forced expansion gives a weight of at least 1, and a larger flexible size keeps its
        // advantage.
        if (controls(main) && expands(main)) f = std::max(f, 1.0f);
        flex.push_back(f);
        used += sizes.back();
        flexTotal += f;
    }
    if (children.size() > 1) used += spacing * static_cast<float>(children.size() - 1);
    const float available = ownSize(main) - padding(main);
    float spare = available - used;
    if (spare > 0 && flexTotal > 0) {
        // Spare space of 90 with weights 1 and 2 adds 30 and 60. Nothing is left for alignment
        // afterwards.
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += spare * flex[i] / flexTotal;
        spare = 0;
    }
    // Children that need more than there is start at the padding and run over the far end, as
    // negative spare counts as zero.
    float cursor = paddingStart(main) + std::max(0.0f, spare) * alignment(main);

    const float crossAvailable = ownSize(cross) - padding(cross);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        placeChild(c, main, cursor, sizes[i]);
        cursor += sizes[i] + spacing;
        float s = preferredOf(c, cross);
        if (controls(cross) && expands(cross)) s = std::max(s, crossAvailable);
        placeChild(c, cross, paddingStart(cross) + (crossAvailable - s) * alignment(cross), s);
    }
}

} // namespace engine
