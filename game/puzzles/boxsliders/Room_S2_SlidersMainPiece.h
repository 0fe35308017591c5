#pragma once
// A slider: dragged within the box [controller x - `clampXMin`, controller x
// + `clampXMax`] by [controller y - `clampYMin`, controller y + `clampYMax`]
// (three quarters of it in the 4:3 layout); on target when its x relative to
// its parent is within 0.3 of `targetX`. A main piece's release runs no check.

#include "engine/core/Behaviour.h"

namespace game {

class Room_S2_SlidersMainPiece : public engine::Behaviour {
public:
    bool mainPiece = false;
    float clampXMin = 0;
    float clampYMin = 0;
    float clampXMax = 0;
    float clampYMax = 0;
    float targetX = 0;

    // Its x relative to its parent.
    float LocalX() const;
    bool OnTarget() const;
};

} // namespace game
