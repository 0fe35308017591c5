#pragma once
// Flipping the switches the settings dialogs show, through their owners: the
// sound manager stores sound, music and vibration (a missing manager is
// logged and the switch stays), the vibration controller keeps the
// vibration flag, the screen controller switches and stores the window's
// fullscreen mode (the settings' toggle and the window's keys alike). Also
// the one analytics line every settings dialog sends.

#include "platform/analytics/AnalyticsSink.h"

#include <string>

namespace game {

class SettingsSwitches {
public:
    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleVibration();
    static void ToggleFullscreen();
    // Sent through the analytics controller when there is one.
    static void LogEvent(const std::string& name, platform::AnalyticsParameters parameters = {});
};

} // namespace game
