#pragma once
// A button of the coin rings: the ring it turns (one flag set).

#include "engine/core/Behaviour.h"

namespace game {

class CoinRingButton : public engine::Behaviour {
public:
    bool upLeft = false;
    bool upRight = false;
    bool downLeft = false;
    bool downRight = false;

    int flags() const { return int(upLeft) + int(upRight) + int(downLeft) + int(downRight); }
};

} // namespace game
