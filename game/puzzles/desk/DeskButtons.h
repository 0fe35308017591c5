#pragma once
// The objects one desk button shows while it is the active one.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

struct DeskButtons {
    std::vector<engine::Handle<engine::GameObject>> toTurnOn;
};

} // namespace game
