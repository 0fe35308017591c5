#pragma once
// One piece of a row-swap puzzle. `currentID` is its place in the row (ids
// travel with places); it is right when `currentID` equals `finalID`.
// `chipsValue` is the number it shows for boards judged by their values;
// `up` names the row it belongs to on boards of two rows.

#include "game/puzzles/drag/GlidingPiece.h"

namespace game {

class RowPiece : public GlidingPiece {
public:
    int currentID = 0;
    int finalID = 0;
    int chipsValue = 10;
    bool up = false;

    bool isOnPos() const { return currentID == finalID; }
};

} // namespace game
