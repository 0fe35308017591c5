#pragma once
// Marker: a dropped object that is hidden in place instead of being moved away.

#include "engine/core/Component.h"

namespace game {

class DontMoveDroppable : public engine::Component {};

} // namespace game
