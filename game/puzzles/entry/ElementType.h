#pragma once
// The element symbols of the lockbox.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class ElementType { None = 0, Fire = 1, Water = 2, Wind = 3, Snow = 4, Mountain = 5, Thunder = 6 };

} // namespace game

DESKBOUND_ENUM_NAMES(game::ElementType, None, Fire, Water, Wind, Snow, Mountain, Thunder);
