#pragma once
// The icon scheduler of a desktop run: changes no icon, but keeps what it
// was told in <data folder>/icon-schedule.json (replaced atomically): whether
// it runs, the values of the last start, the last reset time and the count
// of each call. Profile "iconScheduler": {"icon": suffix (default "0"),
// "fails": bool (every call fails, default false)}. A bad file is logged
// and the record starts empty; without a data folder it is kept in memory.

#include "platform/core/DeviceProfile.h"
#include "platform/device/IconScheduler.h"

#include <filesystem>

namespace platform {

class LocalIconScheduler : public IconScheduler {
public:
    static constexpr const char* kFile = "icon-schedule.json";

    LocalIconScheduler(const Json& section, const std::filesystem::path& dataDir);

    IconCallResult start(const IconSchedule& schedule) override;
    IconCallResult stop() override;
    IconCallResult forceReset(int64_t nowUtcMs) override;
    IconCallResult iconString() override;

    const Json& record() const { return record_; }
    // The record kept in a data folder (an empty object when none or bad).
    static Json read(const std::filesystem::path& dataDir);

private:
    IconCallResult call(const char* name);
    void save() const;

    std::string icon_;
    bool fails_ = false;
    std::filesystem::path file_;
    Json record_ = Json::object();
};

} // namespace platform
