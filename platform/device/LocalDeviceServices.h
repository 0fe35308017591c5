#pragma once
// The desktop as a phone, from the profile's "device" section:
//   "networkReachable" (default true), "language" (default "en"),
//   "osVersion" (default 33), "appVersionCode" (default 1),
//   "appVersionName" (default "1.0").
// Haptics, toasts, settings screens and store pages are log lines.

#include "platform/core/DeviceProfile.h"
#include "platform/device/DeviceServices.h"

namespace platform {

class LocalDeviceServices : public DeviceServices {
public:
    explicit LocalDeviceServices(const Json& section);

    bool networkReachable() const override { return networkReachable_; }
    std::string systemLanguage() const override { return language_; }
    int osVersion() const override { return osVersion_; }
    AppVersion appVersion() const override { return version_; }

    void playHaptic(const std::string& pattern) override;
    void vibrate(int milliseconds) override;
    void vibratePattern(const std::vector<int>& waitOnMilliseconds) override;

    void showToast(const std::string& text) override;
    void openSettings(SettingsScreen screen) override;
    void openStorePage(const std::string& packageName) override;
    void moveToBack() override;

private:
    bool networkReachable_ = true;
    std::string language_;
    int osVersion_ = 33;
    AppVersion version_;
};

} // namespace platform
