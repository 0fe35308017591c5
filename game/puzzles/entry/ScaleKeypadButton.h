#pragma once
// A button of the scale's digit row, on an object with a 2D collider: the
// index of the digit it changes and whether it raises or lowers it.

#include "engine/core/Behaviour.h"

namespace game {

class ScaleKeypadButton : public engine::Behaviour {
public:
    int ID = 0;
    bool up = true;
};

} // namespace game
