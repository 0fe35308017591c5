#pragma once
// The places in the game that ask for an advert. The numbers are stored in
// remote documents, so they never change.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class AdLocation {
    Start = 0,
    LevelComplete = 1,
    LevelEnd = 2,
    GameScreen = 3,
    MainMenu = 4,
    Resume = 5,
    SpinAgain = 6,
    ShopItemCoins = 7,
    ShopItemHints = 8,
    GamePlayScreenSkipMini = 9,
    ShopItemSkips = 10,
    RemoveAdsForXHours = 11,
    NonWatchers = 12,
    BckupRVOffer = 13,
    BattlePass = 14,
    None = 15,
    KinoaVideoAd = 16,
    Video_NewSpecialOffer = 17,
};

} // namespace game

template <>
struct engine::EnumInfo<game::AdLocation> {
    using L = game::AdLocation;
    static constexpr std::array names{
        std::pair{L::Start, std::string_view("Start")},
        std::pair{L::LevelComplete, std::string_view("LevelComplete")},
        std::pair{L::LevelEnd, std::string_view("LevelEnd")},
        std::pair{L::GameScreen, std::string_view("GameScreen")},
        std::pair{L::MainMenu, std::string_view("MainMenu")},
        std::pair{L::Resume, std::string_view("Resume")},
        std::pair{L::SpinAgain, std::string_view("SpinAgain")},
        std::pair{L::ShopItemCoins, std::string_view("ShopItemCoins")},
        std::pair{L::ShopItemHints, std::string_view("ShopItemHints")},
        std::pair{L::GamePlayScreenSkipMini, std::string_view("GamePlayScreenSkipMini")},
        std::pair{L::ShopItemSkips, std::string_view("ShopItemSkips")},
        std::pair{L::RemoveAdsForXHours, std::string_view("RemoveAdsForXHours")},
        std::pair{L::NonWatchers, std::string_view("NonWatchers")},
        std::pair{L::BckupRVOffer, std::string_view("BckupRVOffer")},
        std::pair{L::BattlePass, std::string_view("BattlePass")},
        std::pair{L::None, std::string_view("None")},
        std::pair{L::KinoaVideoAd, std::string_view("KinoaVideoAd")},
        std::pair{L::Video_NewSpecialOffer, std::string_view("Video_NewSpecialOffer")},
    };
};
