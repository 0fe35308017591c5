#pragma once
// A piece of a sliding board: it belongs on the cell whose `slotIndex` is its
// `pieceIndex` and steps `stepSize` (board units) at a time. StepOffset
// probes one step away (0 right, 1 down, 2 left, 3 up): the step is allowed
// when a cell lies within 0.5 of the probe point and no other piece is over
// any cell found there; it returns the step, or zero when refused.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class SlidingPiece : public engine::Behaviour {
public:
    int pieceIndex = 0;
    float stepSize = 0.915f;

    // `probeScale` is the board's screen scale (0.75 on 4:3 screens).
    engine::Vec3 StepOffset(int direction, float probeScale) const;
    static engine::Vec3 StepVector(int direction, float length);
};

} // namespace game
