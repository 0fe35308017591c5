#pragma once
// A marble lying on a ring (as the ring's child), or a target mark: its colour.

#include "engine/core/Behaviour.h"
#include "game/puzzles/marbles/MarbleType.h"

namespace game {

class MarblePiece : public engine::Behaviour {
public:
    MarbleType marbleType = MarbleType::None;
};

} // namespace game
