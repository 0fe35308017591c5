#pragma once
// Keeps at most one of its toggles (those whose `group` is this) on:
// turning one on turns the others off. Without allowSwitchOff the one that
// is on cannot be switched off by the player, and at start the first toggle
// is turned on when none is.

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> toggles() const; // active and enabled, hierarchy order
    std::vector<Toggle*> activeToggles() const; // those that are on
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    bool otherToggleOn(const Toggle& except) const;
    // Turns the others off, each raising its change.
    void notifyToggleOn(Toggle& on);
    void setAllTogglesOff();

    void start() override;

private:
    void turnOffAllBut(const Toggle* keepOn);
};

} // namespace engine
