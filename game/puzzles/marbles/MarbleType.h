#pragma once
// The colours of the marble rings' marbles and marks.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class MarbleType { None = 0, Blue = 1, Red = 2, Green = 3, Black = 4 };

} // namespace game

template <>
struct engine::EnumInfo<game::MarbleType> {
    using M = game::MarbleType;
    static constexpr std::array names{
        std::pair{M::None, std::string_view("None")}, std::pair{M::Blue, std::string_view("Blue")},
        std::pair{M::Red, std::string_view("Red")},   std::pair{M::Green, std::string_view("Green")},
        std::pair{M::Black, std::string_view("Black")},
    };
};
