#pragma once
// The preload settings of one format, overwritten from a remote document:
// the network unit of its pools, the pool size, the level from which
// preloading starts, and per placement id the show caps with their run-time
// counters (shows this run, levels and real seconds since the last show).

#include "engine/core/FieldCodec.h"

#include <climits>
#include <string>
#include <vector>

namespace game {

struct AdPreloadPlacement {
    std::string placement_id;
    bool enabled = true;
    int capping = 0;          // shows per run; 0 = no cap
    int frequency_levels = 0; // finished levels since the last show; 0 = no rule
    int frequency_time = 0;   // seconds since the last show; 0 = no rule
    int shownThisSession = 0;
    int levelsSinceLastShow = INT_MAX;
    float lastShownTime = -99999.0f; // real seconds since start

    bool IsFrequencyOk(double realtimeNow) const;
    void RecordShown(double realtimeNow);
    void RecordLevelDone();
};

class AdFormatPreloadConfig {
public:
    std::string remoteConfigId;
    std::string ad_unit_id;
    std::string ad_unit_id_ios;
    int pre_loading = 2;
    int starting_level = 0;
    std::vector<AdPreloadPlacement> ad_placement;

    AdPreloadPlacement* FindPlacement(const std::string& id);
    const std::string& GetActiveAdUnitId() const { return ad_unit_id; }
    engine::Json ToJson() const;
    std::string GetJson() const;
    // A non-empty text overwrites the fields present in it; a new placement
    // list starts its counters afresh.
    void LoadFromJson(const std::string& text);
    void ApplyJson(const engine::Json& document);
};

} // namespace game
