#pragma once
// One target set of the stamp sheet: the stamp ids it is made of, whether it
// has been produced, and where the produced sheet's copy flies.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

struct StampSet {
    std::vector<int> finalPatternList;
    bool done = false;
    engine::Handle<engine::GameObject> finalPos;
};

} // namespace game
