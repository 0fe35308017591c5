#pragma once
// The launcher-icon scheduler of the app: while the app is in the
// background it changes the launcher icon from the timing values it was
// started with. Each call answers whether it worked; a failed call carries
// its message.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct IconCallResult {
    bool ok = true;
    std::string error;      // when not ok
    std::string iconSuffix; // iconString(): the suffix of the icon in use
};

struct IconSchedule {
    int64_t firstDelaySeconds = 0;
    int64_t stepSeconds = 0;
    std::vector<int32_t> thresholds;
    int64_t lastLevelPassedUtcMs = 0;
    bool enabled = true;
    bool operator==(const IconSchedule&) const = default;
};

class IconScheduler {
public:
    virtual ~IconScheduler() = default;

    virtual IconCallResult start(const IconSchedule& schedule) = 0;
    virtual IconCallResult stop() = 0;
    virtual IconCallResult forceReset(int64_t nowUtcMs) = 0;
    virtual IconCallResult iconString() = 0;
};

} // namespace platform
