#pragma once
// One dot of the pattern lock, on an object with a 2D collider; `id` names
// it in the target patterns (`id` in data).

#include "engine/core/Behaviour.h"

namespace game {

class PatternDot : public engine::Behaviour {
public:
    int dotId = 0;
};

} // namespace game
