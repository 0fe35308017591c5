#pragma once
// A spot of one difference in one of the two pictures (with a collider); its
// twin in the other picture has the same `pairingId`.

#include "engine/core/Behaviour.h"

namespace game {

class DifferenceSpot : public engine::Behaviour {
public:
    int pairingId = 0;
};

} // namespace game
