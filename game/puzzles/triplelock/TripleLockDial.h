#pragma once
// A dial of the triple lock: `rotatePieceID` (0 to 2) is its place within a
// group of three digits. It turns about its own position.

#include "engine/core/Behaviour.h"

namespace game {

class TripleLockDial : public engine::Behaviour {
public:
    int rotatePieceID = 0;
};

} // namespace game
