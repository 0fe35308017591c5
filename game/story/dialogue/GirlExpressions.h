#pragma once
// The girl's expression on the girl-and-cat dialogue; an Expressions as it is.

#include "game/story/dialogue/Expressions.h"

namespace game {

class GirlExpressions : public Expressions {};

} // namespace game
