#pragma once
// One element symbol: a tappable field of the lockbox (with a 2D collider),
// or one picture of a display row.

#include "engine/core/Behaviour.h"
#include "game/puzzles/entry/ElementType.h"

namespace game {

class ElementField : public engine::Behaviour {
public:
    ElementType fieldType = ElementType::None;
};

} // namespace game
