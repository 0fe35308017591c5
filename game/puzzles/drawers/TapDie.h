#pragma once
// One die of the dice puzzle, on an object with a 2D collider: it shows
// `diceValue` (1 to the number of faces) through face i + 1 = `diceSprites[i]`.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class TapDie : public engine::Behaviour {
public:
    int diceValue = 1;
    std::vector<engine::Handle<engine::GameObject>> diceSprites;

    // The next face: after the last comes 1.
    void SetDiceValue();
    int faces() const { return static_cast<int>(diceSprites.size()); }
};

} // namespace game
