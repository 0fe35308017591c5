#pragma once
// Destroys its own object destroyAfterSeconds after it starts.

#include "engine/core/Behaviour.h"

namespace game {

class SelfDestruct : public engine::Behaviour {
public:
    float destroyAfterSeconds = 2.0f;

    void start() override;
};

} // namespace game
