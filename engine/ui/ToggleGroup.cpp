/*
 * Finds its members by searching the world for toggles that point at this group, so no member list
 * is stored. Others are switched off through their own setIsOn, which obeys allowSwitchOff, so
 * turnOffAllBut raises that flag while it works.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : gameObject()->world().findObjectsOfType<Toggle>())
        if (t->group.get() == this && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out = toggles();
    std::erase_if(out, [](const Toggle* t) { return !t->isOn; });
    return out;
}

bool ToggleGroup::otherToggleOn(const Toggle& except) const {
    const std::vector<Toggle*> on = activeToggles();
    return std::any_of(on.begin(), on.end(), [&](const Toggle* t) { return t != &except; });
}

void ToggleGroup::notifyToggleOn(Toggle& on) { turnOffAllBut(&on); }

void ToggleGroup::setAllTogglesOff() { turnOffAllBut(nullptr); }

void ToggleGroup::turnOffAllBut(const Toggle* keepOn) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true; // lets each go off
    Handle<ToggleGroup> self(this);
    // Held as handles because a listener run by one toggle may destroy another before its turn
    // comes.
    std::vector<Handle<Toggle>> others;
    for (Toggle* t : activeToggles())
        if (t != keepOn) others.emplace_back(t);
    for (const Handle<Toggle>& t : others)
        if (Toggle* toggle = t.get()) toggle->setIsOn(false);
    if (self) allowSwitchOff = keep;
}

void ToggleGroup::start() {
    const std::vector<Toggle*> all = toggles();
    if (all.empty()) return;
    std::vector<Toggle*> on = activeToggles();
    if (on.empty() && !allowSwitchOff) all.front()->setIsOnWithoutNotify(true);
    // The list was gathered before the default was turned on, so it is empty in that case. When
    // several begin on, the first stays on and the rest go off silently.
    for (size_t i = 1; i < on.size(); ++i) on[i]->setIsOnWithoutNotify(false);
}

} // namespace engine
