#pragma once
// Marks its own object as the one the mask registered with the mask
// controller cuts, when it starts.

#include "engine/core/Behaviour.h"

namespace game {

class RegisterMaskable : public engine::Behaviour {
public:
    void start() override;
};

} // namespace game
