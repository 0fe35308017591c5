#pragma once
// A match of Room G4's matchstick puzzle (a collider on the puzzle layer).

#include "game/puzzles/roomG/RoomGPiece.h"

namespace game {

class Room_G4_Match : public RoomGPiece {};

} // namespace game
