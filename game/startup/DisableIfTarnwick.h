#pragma once
// Marks objects that a maker's build once hid; it does nothing here.

#include "engine/core/Behaviour.h"

namespace game {

class DisableIfTarnwick : public engine::Behaviour {};

} // namespace game
