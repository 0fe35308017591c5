#pragma once
// A group button of the triple lock: a press makes group `ID` the one the
// dials write.

#include "engine/core/Behaviour.h"

namespace game {

class TripleLockButton : public engine::Behaviour {
public:
    int ID = 0;
};

} // namespace game
