#pragma once
// The game's side of the launcher-icon scheduler: the timing values
// (defaults, replaced by the remote document "icon_changer_values", whose
// missing keys keep the defaults), started when the app goes to the
// background, stopped when it comes back and reset at every finished or
// skipped level, with the time of the last one in
// "last_level_passed_utc_ms". Once "gameCompleted" is 1 nothing reaches the
// scheduler. Every scheduler call that fails is a warning and play goes on.
// Survives scene loads; a later instance destroys its own object.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IconWorkLifecycle : public engine::Behaviour {
public:
    struct ScheduleIcons {
        bool enabled = true;
        std::string comment = "These values are in seconds";
        int32_t firstInvokeAfterPauseSeconds = 7200;
        int32_t stepSeconds = 43200;
        double firstOpenDelayInSeconds = 86400;
        std::vector<int32_t> thresholds{36000, 54000, 72000, 108000, 144000, 180000};
        bool operator==(const ScheduleIcons&) const = default;
    };

    static inline engine::Handle<IconWorkLifecycle>& instance = startupStatics.iconWorkLifecycle;
    static constexpr const char* kLastLevelKey = "last_level_passed_utc_ms";
    static constexpr const char* kFirstOpenKey = "first_open_delay_pref"; // Unix ms UTC
    static constexpr const char* kGameCompletedKey = "gameCompleted";
    static constexpr const char* kErrorIconName = "icon_error_ignore";

    bool firstOpenDelayBlocker = false;
    ScheduleIcons scheduleIcons;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void LoadFromJson(const std::string& json);
    void UserPassedLevelTrigger();
    std::string GetCurrentIconName();
    void UpdateLastLevelPassedTime();
    static int64_t NowMsUtc();
    static bool isGameCompleted();
    void ScheduleOnPauseUsingBroadcast(int32_t stepSeconds, const std::vector<int32_t>& thresholds,
                                       int64_t lastLevelMs);
    void StoptBroadcastChain();
    void CheckFirstOpenDelay();
    void ActivateEvent() { firstOpenDelayBlocker = false; }
    // The icon's number in "Icon_<n>" (0 when it has none).
    static int IconNumber(const std::string& name);
};

} // namespace game
