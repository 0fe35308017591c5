#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Calls fn for every group on the object and above, stopping after the
// object whose group ignores the ones above it.
template <class Fn> void forEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        bool stop = false;
        for (const auto& c : go->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
                fn(*g);
                stop = stop || g->ignoreParentGroups;
            }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float alpha = 1;
    forEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::effectiveInteractable(const GameObject& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::effectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

} // namespace engine
