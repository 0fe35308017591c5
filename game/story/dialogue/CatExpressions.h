#pragma once
// The cat's expression on the girl-and-cat dialogue; an Expressions as it is.

#include "game/story/dialogue/Expressions.h"

namespace game {

class CatExpressions : public Expressions {};

} // namespace game
