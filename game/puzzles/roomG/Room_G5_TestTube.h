#pragma once
// A test tube of Room G5: `ID` is the colour it pours.

#include "game/puzzles/roomG/RoomGPiece.h"

namespace game {

class Room_G5_TestTube : public RoomGPiece {
public:
    int ID = 0;
};

} // namespace game
