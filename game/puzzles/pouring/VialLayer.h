#pragma once
// One colour layer of a rack vial (and each colour template): `colorIndex`
// 1 to 6, where 1 and 4, 2 and 5, 3 and 6 are one colour in two shapes (4 to
// 6 the shapes of a vial's bottom place); `color` names the colour, the
// same for both shapes.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class VialLayer : public engine::Behaviour {
public:
    int colorIndex = 0;
    std::string color;

    // The colour pair 0 (1 and 4), 1 (2 and 5) or 2 (3 and 6); -1 for another number.
    static int Pair(int colorIndex) { return colorIndex >= 1 && colorIndex <= 6 ? (colorIndex - 1) % 3 : -1; }
};

} // namespace game
