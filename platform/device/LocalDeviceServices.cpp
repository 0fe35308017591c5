#include "platform/device/LocalDeviceServices.h"

#include "engine/log/Log.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalDevice";
}

LocalDeviceServices::LocalDeviceServices(const Json& section)
    : networkReachable_(profileValue(section, "networkReachable", true)),
      language_(profileValue<std::string>(section, "language", "en")),
      osVersion_(profileValue(section, "osVersion", 33)),
      version_{profileValue(section, "appVersionCode", 1), profileValue<std::string>(section, "appVersionName", "1.0")} {}

void LocalDeviceServices::playHaptic(const std::string& pattern) { engine::Log::info(kTag, "haptic " + pattern); }

void LocalDeviceServices::vibrate(int milliseconds) {
    engine::Log::info(kTag, "vibrate " + std::to_string(milliseconds) + " ms");
}

void LocalDeviceServices::vibratePattern(const std::vector<int>& waitOnMilliseconds) {
    std::string line = "vibrate pattern";
    for (int ms : waitOnMilliseconds) line += " " + std::to_string(ms);
    engine::Log::info(kTag, line);
}

void LocalDeviceServices::showToast(const std::string& text) { engine::Log::info(kTag, "toast: " + text); }

void LocalDeviceServices::openSettings(SettingsScreen screen) {
    const char* names[] = {"app details", "Wi-Fi", "storage"};
    engine::Log::info(kTag, std::string("open settings: ") + names[static_cast<int>(screen)]);
}

void LocalDeviceServices::openStorePage(const std::string& packageName) {
    engine::Log::info(kTag, "open store page: " + packageName);
}

void LocalDeviceServices::moveToBack() { engine::Log::info(kTag, "app moved to the back"); }

} // namespace platform
