#pragma once
// A tile of the press-to-turn boards: `currentID` is its state (0 to
// states() - 1), advanced by one per press and back to 0 after the last. It
// is right on a state of `goodIDs`, or, when `symmetrical`, on the state a
// half turn from one. With `pictures` (one per state) it has as many states
// as pictures and ShowPicture leaves only the current one active; without,
// it has four, its quarter turns.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class TurnTile : public engine::Behaviour {
public:
    int currentID = 0;
    std::vector<int> goodIDs;
    bool symmetrical = false;
    std::vector<engine::Handle<engine::GameObject>> pictures;

    int states() const { return pictures.empty() ? 4 : static_cast<int>(pictures.size()); }
    void Advance();
    void ShowPicture();
    bool isOnPos() const;
    // Why no state of this tile can be right, or empty.
    std::string Unreachable() const;
};

} // namespace game
