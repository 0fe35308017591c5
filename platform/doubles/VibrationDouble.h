#pragma once
// Vibration for tests: every call is recorded in order.

#include "platform/device/Vibration.h"

namespace platform {

struct VibrationCall {
    enum class Kind { Pulse, Pattern, Standard };
    Kind kind = Kind::Standard;
    std::vector<std::int64_t> milliseconds; // one value for a pulse, the wait/on times of a pattern

    static VibrationCall pulse(int ms) { return {Kind::Pulse, {ms}}; }
    static VibrationCall pattern(std::vector<std::int64_t> waitOn) { return {Kind::Pattern, std::move(waitOn)}; }
    static VibrationCall standard() { return {Kind::Standard, {}}; }
    bool operator==(const VibrationCall&) const = default;
};

class VibrationDouble : public Vibration {
public:
    std::vector<VibrationCall> felt;

    void vibrate(int milliseconds) override { felt.push_back(VibrationCall::pulse(milliseconds)); }
    void vibratePattern(const std::vector<std::int64_t>& waitOn) override { felt.push_back(VibrationCall::pattern(waitOn)); }
    void vibrateStandard() override { felt.push_back(VibrationCall::standard()); }
};

} // namespace platform
