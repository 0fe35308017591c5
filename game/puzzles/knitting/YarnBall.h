#pragma once
// A ball of yarn of the knitting: `klupkoIndex` is its yarn (0, 1 or 2).

#include "engine/core/Behaviour.h"

namespace game {

class YarnBall : public engine::Behaviour {
public:
    int klupkoIndex = 0;
};

} // namespace game
