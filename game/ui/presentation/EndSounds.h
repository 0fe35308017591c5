#pragma once
// A hook for animation events at the end of a scene; it does nothing.

#include "engine/core/Behaviour.h"

namespace game {

class EndSounds : public engine::Behaviour {
public:
    void LowerTheMusic() {}
};

} // namespace game
