/*
 * Combines the groups on an object and its ancestors, and fades one group over time. The three
 * effective functions share one upward walk and cache nothing, so a changed group or parent counts
 * from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Calls fn for every group on the object and above, stopping after the
// object whose group ignores the ones above it.
template <class Fn> void forEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        bool stop = false;
        for (const auto& c : go->components())
            if (auto* g = CachedCast::to<CanvasGroup>(c.get())) {
                fn(*g);
                // The walk stops only after the whole object, so the ignoring group and the groups
                // beside it still count.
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

Routine CanvasGroup::fade(Handle<CanvasGroup> group, float from, float to, float seconds) {
    float elapsed = 0;
    for (;;) {
        // The group may be destroyed while the routine waits, so it is looked up again each frame.
        CanvasGroup* g = group.get();
        if (!g) co_return;
        // Zero, negative or NaN seconds end here at once, before the division below.
        if (!(elapsed < seconds)) {
            g->alpha = to;
            co_return;
        }
        // Fading 1 to 0 over 2 seconds, at 0.5 elapsed: 1 + (0 - 1) * 0.25 = 0.75.
        g->alpha = from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f);
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
}

} // namespace engine
