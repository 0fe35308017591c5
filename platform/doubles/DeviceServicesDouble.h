#pragma once
// Device services for tests: what the device reports is set by the test;
// haptics, vibrations, toasts and screens opened are recorded in order.

#include "platform/device/DeviceServices.h"

namespace platform {

class DeviceServicesDouble : public DeviceServices {
public:
    // Script.
    bool reachable = true;
    std::string language = "en";
    int os = 33;
    AppVersion version{1, "1.0"};
    // Record.
    std::vector<std::string> haptics;
    std::vector<int> vibrations;
    std::vector<std::vector<int>> patterns;
    std::vector<std::string> toasts;
    std::vector<SettingsScreen> settingsOpened;
    std::vector<std::string> storePages;
    int movedToBack = 0;

    bool networkReachable() const override { return reachable; }
    std::string systemLanguage() const override { return language; }
    int osVersion() const override { return os; }
    AppVersion appVersion() const override { return version; }
    void playHaptic(const std::string& pattern) override { haptics.push_back(pattern); }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void vibratePattern(const std::vector<int>& waitOn) override { patterns.push_back(waitOn); }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void openSettings(SettingsScreen screen) override { settingsOpened.push_back(screen); }
    void openStorePage(const std::string& packageName) override { storePages.push_back(packageName); }
    void moveToBack() override { ++movedToBack; }
};

} // namespace platform
