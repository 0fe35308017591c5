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

template <>
struct engine::EnumInfo<game::SpecialOfferType> {
    using S = game::SpecialOfferType;
    static constexpr std::array names{
        std::pair{S::StarterPack, std::string_view("StarterPack")}, std::pair{S::StandardPack, std::string_view("StandardPack")},
        std::pair{S::NonWatchers, std::string_view("NonWatchers")}, std::pair{S::BckupOffer, std::string_view("BckupOffer")},
        std::pair{S::Coupon, std::string_view("Coupon")},           std::pair{S::Discount, std::string_view("Discount")},
        std::pair{S::TempPack, std::string_view("TempPack")},
    };
};
