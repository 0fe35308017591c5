#pragma once
// The phone itself: what it reports (network reachability, system language,
// the default locale's language, model, name, memory, OS version, whether
// it is a mobile or a desktop platform, the app's version) and the system
// screens it opens (toasts, settings screens, moving the app to the back).

#include "engine/util/EnumNames.h"
#include "platform/device/SystemLanguage.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class SettingsScreen { AppDetails, Wifi, Storage };

enum class Reachability { None, Carrier, LocalNetwork };

enum class PlatformKind { Mobile, Desktop };

struct AppVersion {
    int code = 0;
    std::string name;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual Reachability reachability() const = 0;
    bool networkReachable() const { return reachability() != Reachability::None; }
    virtual SystemLanguage systemLanguage() const = 0;
    // The default locale's language code as the system gives it, e.g. "hr" or "zh-TW".
    virtual std::string localeLanguage() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string deviceName() const = 0;
    virtual int systemMemoryMB() const = 0;
    virtual int osVersion() const = 0;
    virtual PlatformKind platformKind() const = 0;
    virtual AppVersion appVersion() const = 0;

    virtual void showToast(const std::string& text) = 0;
    virtual void openSettings(SettingsScreen screen) = 0;
    virtual void moveToBack() = 0;
};

} // namespace platform

DESKBOUND_ENUM_NAMES(platform::Reachability, None, Carrier, LocalNetwork);

DESKBOUND_ENUM_NAMES(platform::PlatformKind, Mobile, Desktop);
