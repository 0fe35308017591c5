#pragma once
// The clickable part of the helper's figure: a click is told to the scene
// as the Simulation reaction "QuenbyObjectClicked", which completes no task.

#include "game/room/ClickableObject.h"

namespace game {

class QuenbyClickObject : public ClickableObject {
public:
    void InteractableClicked(engine::Vec3 mousePos) override;
};

} // namespace game
