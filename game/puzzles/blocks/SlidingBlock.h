#pragma once
// A block of the sliding-blocks board. It moves along x when `horizontal`,
// else along y, `distanceX` or `distanceY` (board units, times the block's
// world x scale) per step. Its probe points are its children but the last
// one, in child order: one on each cell the block covers.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class SlidingBlock : public engine::Behaviour {
public:
    bool mainPiece = false;
    bool horizontal = false;
    float distanceX = 1.7f;
    float distanceY = 1.43f;

    // The world offset of one step in `direction` (0 +x, 1 -x, 2 +y, 3 -y);
    // zero for a direction across the block's axis.
    engine::Vec3 StepOffset(int direction) const;
    // The world positions of the probe points.
    std::vector<engine::Vec3> ProbePoints() const;
};

} // namespace game
