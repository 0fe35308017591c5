#pragma once
// One target pattern of the pattern lock: the dot ids in drawing order, the
// picture shown once it is drawn, and whether it has been drawn.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

struct PatternCombination {
    bool done = false;
    std::vector<int> finalCombination;
    engine::Handle<engine::GameObject> turnOnObj;
};

} // namespace game
