#pragma once
// A pressable part of the pigpen dial: with `limitAngles` the reset button,
// without it the dial, which turns about its own position (z angle 0 is
// letter 0, each further 45 degrees counterclockwise the next letter). It
// needs a 2D collider.

#include "engine/core/Behaviour.h"

namespace game {

class Room_R2_PigPenRotatePiece : public engine::Behaviour {
public:
    bool limitAngles = false;
};

} // namespace game
