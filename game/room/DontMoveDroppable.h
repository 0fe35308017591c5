#pragma once
// Marker: after a drop the rule engine hides this object where it is instead
// of first moving it away by its disabled-position offset.

#include "engine/core/Component.h"

namespace game {

class DontMoveDroppable : public engine::Component {};

} // namespace game
