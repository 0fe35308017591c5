#pragma once
// Marks the knight figure of the knight's tour.

#include "engine/core/Behaviour.h"

namespace game {

class KnightFigure : public engine::Behaviour {};

} // namespace game
