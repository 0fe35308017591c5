#pragma once
// A stitch of the knitting: `boje` holds its look in each yarn, by yarn.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class Stitch : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> boje;

    // Shows the look of yarn `yarn`; a yarn without a look shows nothing.
    void SetActiveColor(int yarn);
};

} // namespace game
