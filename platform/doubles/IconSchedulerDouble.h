#pragma once
// The icon scheduler for tests: every call is recorded by name with its
// values; the icon suffix and a failure are set by the test.

#include "platform/device/IconScheduler.h"

#include <string>
#include <vector>

namespace platform {

class IconSchedulerDouble : public IconScheduler {
public:
    // Script.
    std::string icon = "0";
    bool fail = false;
    // Record.
    std::vector<std::string> calls;
    std::vector<IconSchedule> starts;
    std::vector<int64_t> resets;

    IconCallResult start(const IconSchedule& schedule) override {
        starts.push_back(schedule);
        return answer("start");
    }
    IconCallResult stop() override { return answer("stop"); }
    IconCallResult forceReset(int64_t nowUtcMs) override {
        resets.push_back(nowUtcMs);
        return answer("forceReset");
    }
    IconCallResult iconString() override {
        IconCallResult result = answer("GetIconString");
        if (result.ok) result.iconSuffix = icon;
        return result;
    }

private:
    IconCallResult answer(const char* name) {
        calls.emplace_back(name);
        return fail ? IconCallResult{false, std::string(name) + " failed", ""} : IconCallResult{};
    }
};

} // namespace platform
