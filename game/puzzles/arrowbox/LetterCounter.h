#pragma once
// A counter of the arrow box: its digit pictures 0, 1, 2, ... by index.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class LetterCounter : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> brojeviSprites;

    // Shows the picture of `number` alone; none when there is no such picture.
    void ActivateNumber(int number);
};

} // namespace game
