#pragma once
// A loose piece of a snap-slot puzzle: it belongs on the target of index
// `finalID`. Once `locked` it lies on its target for good and takes no more
// drags (its collider stays off).

#include "game/puzzles/drag/GlidingPiece.h"

namespace game {

class SnapPiece : public GlidingPiece {
public:
    int finalID = 0;
    bool locked = false;

protected:
    bool StaysOff() const override { return locked; }
};

} // namespace game
