/*
 * Each method that reaches the platform tests vibrationOn at the call, and the named pulses go
 * through those methods.
 */
#include "game/level/audio/VibrationController.h"

#include "platform/Services.h"

namespace game {

void VibrationController::ClassicVibration() {
    if (vibrationOn) platform::services().vibration->vibrateStandard();
}

void VibrationController::PopVibration() { CustomDurationVibration(50); }

void VibrationController::PeekVibration() { CustomDurationVibration(100); }

// Entries alternate wait and pulse: wait 0 ms, pulse 50, wait 50, pulse 50, 150 ms in all.
void VibrationController::NopeVibration() { PatternVibration({0, 50, 50, 50}); }

void VibrationController::CustomDurationVibration(int milliseconds) {
    if (vibrationOn) platform::services().vibration->vibrate(milliseconds);
}

void VibrationController::PatternVibration(const std::vector<std::int64_t>& waitOnMilliseconds) {
    if (vibrationOn) platform::services().vibration->vibratePattern(waitOnMilliseconds);
}

} // namespace game
