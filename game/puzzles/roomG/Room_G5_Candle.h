#pragma once
// A candle of Room G5's candlestick: it stands on slot `currentPos` and
// belongs on slot `finalPos`.

#include "game/puzzles/roomG/RoomGPiece.h"

namespace game {

class Room_G5_Candle : public RoomGPiece {
public:
    int currentPos = 0;
    int finalPos = 0;

    bool onPos() const { return currentPos == finalPos; }
};

} // namespace game
