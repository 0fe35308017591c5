#pragma once
// The older offers by kind, and where an offer dialog or purchase was opened
// from. Data stores both as numbers.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class SpecialOfferType { StarterPack = 0, StandardPack = 1, NonWatchers = 2, BckupOffer = 3, Coupon = 4, Discount = 5, TempPack = 6 };
enum class SpecialOfferOrigin { LevelDone = 0, Shop = 1, MainMenu = 2, GamePlay = 3, Default = 4 };

} // namespace game

DESKBOUND_ENUM_NAMES(game::SpecialOfferType, StarterPack, StandardPack, NonWatchers, BckupOffer, Coupon, Discount,
                     TempPack);
