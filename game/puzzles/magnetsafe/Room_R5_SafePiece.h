#pragma once
// A piece of the magnet safe that the finger drags (the magnet among them).
// It needs a 2D collider.

#include "engine/core/Behaviour.h"

namespace game {

class Room_R5_SafePiece : public engine::Behaviour {};

} // namespace game
