#pragma once
// One piece of a tap-swap board: `currentID` is the index of the slot it
// stands on; it is right when `solutions` holds that index.
// `selectedState`, when set, is shown while the piece is selected.

#include "game/puzzles/drag/GlidingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

namespace game {

class TapSwapPiece : public GlidingPiece {
public:
    int currentID = 0;
    std::vector<int> solutions;
    engine::Handle<engine::GameObject> selectedState;

    bool isOnPos() const { return std::find(solutions.begin(), solutions.end(), currentID) != solutions.end(); }
    void Select(bool on) {
        if (engine::GameObject* frame = selectedState.get()) frame->setActive(on);
    }
};

} // namespace game
