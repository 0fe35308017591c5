/*
 * Holds one format's preload settings and decides per placement whether another show is allowed.
 * RecordShown and RecordLevelDone move the run-time counters that IsFrequencyOk compares with the
 * configured caps. Remote documents go through LoadFromJson into ApplyJson, which changes just the
 * fields it finds but swaps the placement list as a whole.
 */
#include "game/ads/AdFormatPreloadConfig.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "game/ads/AdJson.h"

namespace game {

namespace {

constexpr const char* kTag = "AdFormatPreloadConfig";
using ad_json::readField;


} // namespace

// The rules are combined with "and": each one set above zero must pass. With capping 3,
// frequency_levels 2 and frequency_time 30, a placement shown once at second 100 passes again from
// second 130, provided two levels were finished since. A placement not yet shown passes any level
// rule, as its level counter starts at INT_MAX.
bool AdPreloadPlacement::IsFrequencyOk(double realtimeNow) const {
    if (!enabled) return false;
    if (capping > 0 && shownThisSession >= capping) return false;
    if (frequency_levels > 0 && levelsSinceLastShow < frequency_levels) return false;
    if (frequency_time <= 0) return true;
    return realtimeNow - lastShownTime >= frequency_time;
}

void AdPreloadPlacement::RecordShown(double realtimeNow) {
    ++shownThisSession;
    lastShownTime = static_cast<float>(realtimeNow);
    levelsSinceLastShow = 0;
}

void AdPreloadPlacement::RecordLevelDone() {
    // Stops at INT_MAX, the starting value meaning "not shown yet"; one more increment would
    // overflow a signed int.
    if (levelsSinceLastShow < INT_MAX) ++levelsSinceLastShow;
}

// The pointer leads into ad_placement, so it must not be kept across ApplyJson, which may replace
// the list. With duplicate ids the first one wins.
AdPreloadPlacement* AdFormatPreloadConfig::FindPlacement(const std::string& id) {
    for (AdPreloadPlacement& placement : ad_placement)
        if (placement.placement_id == id) return &placement;
    return nullptr;
}

// Writes the settings only; the show counters are left out, so they do not survive a round trip
// through the document.
engine::Json AdFormatPreloadConfig::ToJson() const {
    engine::Json placements = engine::Json::array();
    for (const AdPreloadPlacement& p : ad_placement)
        placements.push_back({{"placement_id", p.placement_id},
                              {"enabled", p.enabled},
                              {"capping", p.capping},
                              {"frequency_levels", p.frequency_levels},
                              {"frequency_time", p.frequency_time}});
    return engine::Json{{"remoteConfigId", remoteConfigId}, {"ad_unit_id", ad_unit_id},
                        {"ad_unit_id_ios", ad_unit_id_ios}, {"pre_loading", pre_loading},
                        {"starting_level", starting_level}, {"ad_placement", placements}};
}

std::string AdFormatPreloadConfig::GetJson() const { return ToJson().dump(); }

void AdFormatPreloadConfig::LoadFromJson(const std::string& text) {
    if (text.empty()) return;
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "the preload document of " + remoteConfigId);
    if (!read.json) {
        engine::Log::warning(kTag, read.error + "; kept");
        return;
    }
    const engine::Json& document = *read.json;
    ApplyJson(document);
}

void AdFormatPreloadConfig::ApplyJson(const engine::Json& document) {
    readField(document, "remoteConfigId", remoteConfigId);
    readField(document, "ad_unit_id", ad_unit_id);
    readField(document, "ad_unit_id_ios", ad_unit_id_ios);
    readField(document, "pre_loading", pre_loading);
    readField(document, "starting_level", starting_level);
    const auto list = document.find("ad_placement");
    // Without a usable list the present placements stay, counters included.
    if (list == document.end() || !list->is_array()) return;
    std::vector<AdPreloadPlacement> placements;
    for (const engine::Json& entry : *list) {
        if (!entry.is_object()) continue;
        // Starts from the defaults and not from the old placement of the same id, so a field
        // missing in the entry falls back to its default.
        AdPreloadPlacement p;
        readField(entry, "placement_id", p.placement_id);
        readField(entry, "enabled", p.enabled);
        readField(entry, "capping", p.capping);
        readField(entry, "frequency_levels", p.frequency_levels);
        readField(entry, "frequency_time", p.frequency_time);
        placements.push_back(p);
    }
    // Swapped in only once the new list is complete. An empty array therefore removes every
    // placement.
    ad_placement = std::move(placements);
}

} // namespace game
