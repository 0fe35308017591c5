#pragma once
// A desktop has no vibrator: every call is a log line and nothing else.

#include "platform/device/Vibration.h"

namespace platform {

class LocalVibration : public Vibration {
public:
    void vibrate(int milliseconds) override;
    void vibratePattern(const std::vector<std::int64_t>& waitOnMilliseconds) override;
    void vibrateStandard() override;
};

} // namespace platform
