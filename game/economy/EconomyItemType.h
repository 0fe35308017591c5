#pragma once
// The balance kinds as the economy and analytics name them (the type of a
// reward entry and of the help-earned event). Data stores them as numbers.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class EconomyItemType { Coins = 0, Hints = 1, Skips = 2, Energy = 3, EnergyHoursFree = 4, SpecialOffer = 5 };

} // namespace game

template <>
struct engine::EnumInfo<game::EconomyItemType> {
    using S = game::EconomyItemType;
    static constexpr std::array names{
        std::pair{S::Coins, std::string_view("Coins")},
        std::pair{S::Hints, std::string_view("Hints")},
        std::pair{S::Skips, std::string_view("Skips")},
        std::pair{S::Energy, std::string_view("Energy")},
        std::pair{S::EnergyHoursFree, std::string_view("EnergyHoursFree")},
        std::pair{S::SpecialOffer, std::string_view("SpecialOffer")},
    };
};
