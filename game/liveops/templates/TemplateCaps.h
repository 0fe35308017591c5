#pragma once
// When a live-ops message may show by itself or from its lobby icon: within
// its schedule (from start_time_schedule, before end_time_schedule, both in
// Unix seconds; 0 or none is open), while the service's eligibility allows
// it (with isEligibilityUsed, eligabilityActual above 0), under its total
// cap (capingTotalLimitEnabled: fewer than cappingTotalLimit shows), under
// its recurring cap (recurrentLimitEnabled: fewer than recurrentAmount shows
// in the running period of recurrentPeriod seconds) and after its cool-down
// (coolDownEnabled: coolDownPeriod seconds since the last show). Shows are
// counted in the settings store under a hash of the message id, so they
// hold across restarts. A cap that is switched on with a limit below 1 or a
// period below 1 keeps the message shut.

#include "game/liveops/templates/InAppMessageSO.h"

#include <cstdint>
#include <string>

namespace game {

class TemplateCaps {
public:
    static constexpr const char* kShownPrefix = "KinoaShown_";
    static constexpr const char* kLastShownPrefix = "KinoaLastShown_";
    static constexpr const char* kPeriodPrefix = "KinoaPeriod_";

    // Whether the message may show at `now`; *why says what keeps it shut.
    static bool CanShow(const InAppMessageSO::TemplateData& message, int64_t now, std::string* why = nullptr);
    // One show at `now`, saved.
    static void RecordShown(const InAppMessageSO::TemplateData& message, int64_t now);
    static int ShownCount(const std::string& messageId);

private:
    static std::string Key(const char* prefix, const std::string& messageId);
    static int64_t ReadTime(const std::string& key);
};

} // namespace game
