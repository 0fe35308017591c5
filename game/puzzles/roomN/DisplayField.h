#pragma once
// A field of the display, on an object with a 2D collider and a sprite
// renderer: a click toggles `fieldSeleceted`, and the renderer shows exactly
// while the field is not selected.

#include "engine/core/Behaviour.h"

namespace game {

class DisplayField : public engine::Behaviour {
public:
    bool fieldSeleceted = false;
    bool solutionState = false;

    void FieldClicked();
};

} // namespace game
