#pragma once
// Marker: a renderer on this object keeps its material while its item is
// dragged out of the inventory bar.

#include "engine/core/Behaviour.h"

namespace game {

class SkipAddingDragMaterial : public engine::Behaviour {};

} // namespace game
