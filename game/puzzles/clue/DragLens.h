#pragma once
// Marks the object a DragLensClue drags (the glasses, the magnifier's lens).

#include "engine/core/Behaviour.h"

namespace game {

class DragLens : public engine::Behaviour {};

} // namespace game
