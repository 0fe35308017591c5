#pragma once
// The pictures of one digit window: entry d shows the digit d (0 to 9).

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

struct DigitImages {
    std::vector<engine::Handle<engine::GameObject>> numberSprites;
};

} // namespace game
