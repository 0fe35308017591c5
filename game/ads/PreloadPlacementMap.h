#pragma once
// The fixed map of preloaded locations: per format, placement id to
// location, in map order. Every other location is served by placements.

#include "game/ads/AdLocation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct PreloadPlacementId {
    static constexpr const char* REWARDED_LEVEL_END = "level_complete";
    static constexpr const char* REWARDED_SHOP_COINS = "shop_coins";
    static constexpr const char* REWARDED_SHOP_HINTS = "shop_hints";
    static constexpr const char* REWARDED_REMOVE_BANNER = "rewarded_remove_banner";
    static constexpr const char* REWARDED_LEVEL_DONE_BATTLEPASS = "rewarded_level_done_battlepass";
    static constexpr const char* REWARDED_SPECIAL_OFFERS = "offer_dialog";
    static constexpr const char* INTERSTITIAL_ON_START = "on_start";
    static constexpr const char* INTERSTITIAL_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* APP_OPEN_ON_RESUME = "app_open_resume";
};

class PreloadPlacementMap {
public:
    enum class Format { Rewarded = 0, Interstitial = 1, AppOpen = 2 };
    using Entry = std::pair<std::string, AdLocation>;

    static bool IsPreloadable(AdLocation location);
    static std::optional<Format> TryGetFormat(AdLocation location);
    static std::optional<std::string> TryGetPlacementId(AdLocation location);
    static AdLocation TryGetLocation(Format format, const std::string& id); // None when absent
    static const std::vector<Entry>& GetPlacementsForFormat(Format format);
    // BattlePass shares the level-end video's pool and caps.
    static std::optional<std::string> EffectivePlacementId(AdLocation location);
    static std::string FormatWord(Format format); // "RewardedVideo", "Interstitial", "AppOpen"
};

} // namespace game
