#pragma once
// The desktop as a phone, from the profile's "device" section:
//   "reachability" None | Carrier | LocalNetwork (default from
//   "networkReachable": true gives LocalNetwork, false None),
//   "language" the locale's language code (default "en"),
//   "systemLanguage" (default: the language of that code),
//   "deviceModel" (default "Desktop"), "deviceName" (default the host name),
//   "systemMemoryMB" (default the machine's), "osVersion" (default 33),
//   "platform" Mobile | Desktop (default Desktop),
//   "appVersionCode" (default 1), "appVersionName" (default "1.0").
// Toasts are log lines and go to the app's toast view when it set one;
// settings screens and moving to the back are log lines.

#include "platform/core/DeviceProfile.h"
#include "platform/device/DeviceServices.h"

#include <functional>
#include <string>
#include <utility>

namespace platform {

class LocalDeviceServices : public DeviceServices {
public:
    explicit LocalDeviceServices(const Json& section);

    Reachability reachability() const override { return reachability_; }
    SystemLanguage systemLanguage() const override { return systemLanguage_; }
    std::string localeLanguage() const override { return locale_; }
    std::string deviceModel() const override { return model_; }
    std::string deviceName() const override { return name_; }
    int systemMemoryMB() const override { return memoryMB_; }
    int osVersion() const override { return osVersion_; }
    PlatformKind platformKind() const override { return platform_; }
    AppVersion appVersion() const override { return version_; }

    void showToast(const std::string& text) override;
    // Where the app draws toasts itself: the desktop has no system toasts.
    // Each toast goes to it on the main thread; an empty view removes it.
    using ToastView = std::function<void(const std::string& text)>;
    void setToastView(ToastView view) { toastView_ = std::move(view); }
    void openSettings(SettingsScreen screen) override;
    void moveToBack() override;

private:
    Reachability reachability_ = Reachability::LocalNetwork;
    std::string locale_;
    SystemLanguage systemLanguage_ = SystemLanguage::English;
    std::string model_;
    std::string name_;
    int memoryMB_ = 0;
    int osVersion_ = 33;
    PlatformKind platform_ = PlatformKind::Desktop;
    AppVersion version_;
    ToastView toastView_;
};

} // namespace platform
