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

DESKBOUND_ENUM_NAMES(game::EconomyItemType, Coins, Hints, Skips, Energy, EnergyHoursFree, SpecialOffer);
