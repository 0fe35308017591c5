#pragma once
// The element symbols of the lockbox.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class ElementType { None = 0, Fire = 1, Water = 2, Wind = 3, Snow = 4, Mountain = 5, Thunder = 6 };

} // namespace game

template <>
struct engine::EnumInfo<game::ElementType> {
    using E = game::ElementType;
    static constexpr std::array names{
        std::pair{E::None, std::string_view("None")},         std::pair{E::Fire, std::string_view("Fire")},
        std::pair{E::Water, std::string_view("Water")},       std::pair{E::Wind, std::string_view("Wind")},
        std::pair{E::Snow, std::string_view("Snow")},         std::pair{E::Mountain, std::string_view("Mountain")},
        std::pair{E::Thunder, std::string_view("Thunder")},
    };
};
