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

DESKBOUND_ENUM_NAMES(game::AdLocation, Start, LevelComplete, LevelEnd, GameScreen, MainMenu, Resume, SpinAgain,
                     ShopItemCoins, ShopItemHints, GamePlayScreenSkipMini, ShopItemSkips, RemoveAdsForXHours,
                     NonWatchers, BckupRVOffer, BattlePass, None, KinoaVideoAd, Video_NewSpecialOffer);
