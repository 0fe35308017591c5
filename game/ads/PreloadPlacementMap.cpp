/*
 * Looks up preloaded ad placements in both directions, from location to format and id and from
 * format and id to location. One constant table answers all the lookups, and a location outside it
 * gives an empty result.
 */
#include "game/ads/PreloadPlacementMap.h"

#include <array>

namespace game {

namespace {

using Format = PreloadPlacementMap::Format;
using Entry = PreloadPlacementMap::Entry;
using Id = PreloadPlacementId;

// The lists are indexed by the numeric value of Format, so their order must stay rewarded,
// interstitial, app open. A new format needs its own list here and a place in the loop of find.
const std::array<std::vector<Entry>, 3>& table() {
    // Built once on first use and never changed, so the references and entry pointers handed out
    // stay valid.
    static const std::array<std::vector<Entry>, 3> map{
        std::vector<Entry>{{Id::REWARDED_LEVEL_END, AdLocation::LevelEnd},
                           {Id::REWARDED_SHOP_COINS, AdLocation::ShopItemCoins},
                           {Id::REWARDED_SHOP_HINTS, AdLocation::ShopItemHints},
                           {Id::REWARDED_REMOVE_BANNER, AdLocation::RemoveAdsForXHours},
                           {Id::REWARDED_LEVEL_DONE_BATTLEPASS, AdLocation::BattlePass},
                           {Id::REWARDED_SPECIAL_OFFERS, AdLocation::Video_NewSpecialOffer}},
        std::vector<Entry>{{Id::INTERSTITIAL_ON_START, AdLocation::Start},
                           {Id::INTERSTITIAL_LEVEL_COMPLETE, AdLocation::LevelComplete}},
        std::vector<Entry>{{Id::APP_OPEN_ON_RESUME, AdLocation::Resume}},
    };
    return map;
}

// The first entry of the location in map order, with its format.
std::optional<std::pair<Format, const Entry*>> find(AdLocation location) {
    for (Format format : {Format::Rewarded, Format::Interstitial, Format::AppOpen})
        for (const Entry& entry : table()[static_cast<std::size_t>(format)])
            if (entry.second == location) return std::pair{format, &entry};
    return std::nullopt;
}

} // namespace

const std::vector<Entry>& PreloadPlacementMap::GetPlacementsForFormat(Format format) {
    return table()[static_cast<std::size_t>(format)];
}

std::optional<Format> PreloadPlacementMap::TryGetFormat(AdLocation location) {
    const auto found = find(location);
    return found ? std::optional(found->first) : std::nullopt;
}

bool PreloadPlacementMap::IsPreloadable(AdLocation location) { return TryGetFormat(location).has_value(); }

std::optional<std::string> PreloadPlacementMap::TryGetPlacementId(AdLocation location) {
    const auto found = find(location);
    return found ? std::optional(found->second->first) : std::nullopt;
}

// The format is needed because ids repeat between formats: "level_complete" is LevelEnd among the
// rewarded entries and LevelComplete among the interstitials.
AdLocation PreloadPlacementMap::TryGetLocation(Format format, const std::string& id) {
    for (const Entry& entry : GetPlacementsForFormat(format))
        if (entry.first == id) return entry.second;
    return AdLocation::None;
}

// Differs from TryGetPlacementId for one location: BattlePass gives "level_complete" here, while
// the table holds "rewarded_level_done_battlepass" for it. Code that needs the shared pool has to
// ask here.
std::optional<std::string> PreloadPlacementMap::EffectivePlacementId(AdLocation location) {
    if (location == AdLocation::BattlePass) return std::string(Id::REWARDED_LEVEL_END);
    return TryGetPlacementId(location);
}

std::string PreloadPlacementMap::FormatWord(Format format) {
    switch (format) {
    case Format::Rewarded: return "RewardedVideo";
    case Format::Interstitial: return "Interstitial";
    case Format::AppOpen: return "AppOpen";
    }
    // Reached only by a value outside the enum, since the switch covers each named format.
    return "Interstitial";
}

} // namespace game
