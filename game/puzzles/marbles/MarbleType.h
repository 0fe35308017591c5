#pragma once
// The colours of the marble rings' marbles and marks.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class MarbleType { None = 0, Blue = 1, Red = 2, Green = 3, Black = 4 };

} // namespace game

DESKBOUND_ENUM_NAMES(game::MarbleType, None, Blue, Red, Green, Black);
