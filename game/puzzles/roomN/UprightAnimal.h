#pragma once
// An animal on a cog (a child of it): while keeping upright, each frame its
// local z angle is set against its cog's, so that it stands upright however
// the cog turns (the cog's own turn also calls KeepUpright after each step,
// since tweens move after the frame's updates).

#include "engine/core/Behaviour.h"

namespace game {

class UprightAnimal : public engine::Behaviour {
public:
    bool activateRotation = false;

    void update() override;
    void ActivateRotation() { activateRotation = true; }
    // Stops after a last correction.
    void DeActivateRotation();
    void KeepUpright();
};

} // namespace game
