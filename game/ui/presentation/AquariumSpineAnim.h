#pragma once
// Moves its object one unit below its resting place and back.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class AquariumSpineAnim : public engine::Behaviour {
public:
    engine::Vec3 initialPosition{};

    void MoveDown() { transform().setLocalPosition(initialPosition + engine::Vec3{0, -1, 0}); }
    void ReturnToInitialPosition() { transform().setLocalPosition(initialPosition); }
};

} // namespace game
