#pragma once
// Device services for tests: what the device reports is set by the test;
// toasts, settings screens opened and moves to the back are recorded in order.

#include "platform/device/DeviceServices.h"

#include <vector>

namespace platform {

class DeviceServicesDouble : public DeviceServices {
public:
    // Script.
    Reachability reach = Reachability::LocalNetwork;
    SystemLanguage language = SystemLanguage::English;
    std::string locale = "en";
    std::string model = "Test Phone";
    std::string name = "test-device";
    int memoryMB = 4096;
    int os = 33;
    PlatformKind platform = PlatformKind::Mobile;
    AppVersion version{1, "1.0"};
    // Record.
    std::vector<std::string> toasts;
    std::vector<SettingsScreen> settingsOpened;
    int movedToBack = 0;

    Reachability reachability() const override { return reach; }
    SystemLanguage systemLanguage() const override { return language; }
    std::string localeLanguage() const override { return locale; }
    std::string deviceModel() const override { return model; }
    std::string deviceName() const override { return name; }
    int systemMemoryMB() const override { return memoryMB; }
    int osVersion() const override { return os; }
    PlatformKind platformKind() const override { return platform; }
    AppVersion appVersion() const override { return version; }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void openSettings(SettingsScreen screen) override { settingsOpened.push_back(screen); }
    void moveToBack() override { ++movedToBack; }
};

} // namespace platform
