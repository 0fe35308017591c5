#pragma once
// Marks the hold button of the Room J4 aquarium.

#include "engine/core/Behaviour.h"

namespace game {

class Room_J4_AquariumClickPiece : public engine::Behaviour {};

} // namespace game
