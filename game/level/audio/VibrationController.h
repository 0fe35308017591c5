#pragma once
// The short haptic patterns, played by the platform's vibration while
// vibrationOn is set: classic is the device's standard vibration, pop a
// 50 ms pulse, peek a 100 ms pulse, nope two 50 ms pulses 50 ms apart.

#include "game/ui/UiStatics.h"

#include <cstdint>
#include <vector>

namespace game {

class VibrationController {
public:
    static inline bool& vibrationOn = uiStatics.vibrationOn;

    static void PopVibration();
    static void PeekVibration();
    static void NopeVibration();
    static void ClassicVibration();
    static void CustomDurationVibration(int milliseconds);
    static void PatternVibration(const std::vector<std::int64_t>& waitOnMilliseconds);
};

} // namespace game
