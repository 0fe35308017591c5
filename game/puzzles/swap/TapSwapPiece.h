#pragma once
// One piece of a tap-swap board: `currentID` is the index of the slot it
// stands on; it is right when `solutions` holds that index. Its selection
// shows as a tint of its own sprite (its colour times the tint, so white is
// its own colour) and as the bool "state" of its animator, where it has one.

#include "game/puzzles/drag/GlidingPiece.h"

#include "engine/math/Vector.h"

#include <vector>

namespace game {

class TapSwapPiece : public GlidingPiece {
public:
    int currentID = 0;
    std::vector<int> solutions;

    bool isOnPos() const;
    void SetColorTo(engine::Color tint);
    engine::Color color() const;
    // Sets the animator's "state"; nothing without an animator controller.
    void SetSelectedState(bool on);

private:
    engine::Color ownColor_{};
    bool ownColorRead_ = false;
};

} // namespace game
