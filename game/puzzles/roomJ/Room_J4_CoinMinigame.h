#pragma once
// The coin tray of Room J4: a nearest-point board of the tray kind. A coin
// dropped near a spot another coin covers goes back to where it was picked
// up; the tray is solved when every spot of `finalPositions` holds a coin.
// Presses fire "piecePressCoin" and releases "pieceReleaseCoin"; a skip
// finishes and leaves the coins where they are.

#include "game/puzzles/nearestpoint/NearestPointBoard.h"

namespace game {

class Room_J4_CoinMinigame : public NearestPointBoard {
public:
    Room_J4_CoinMinigame() {
        actualMiniGameID = "Room_J4_CoinMinigame";
        occupantStays = true;
        pressReaction = "piecePressCoin";
        releaseReaction = "pieceReleaseCoin";
    }

    std::string Unsolvable() const override {
        if (finalPositions.empty()) return "it has no spots to cover";
        return NearestPointBoard::Unsolvable();
    }
};

} // namespace game
