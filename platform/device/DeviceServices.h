#pragma once
// The phone itself: network reachability, system language, OS version, app
// version, haptics, toasts, and the settings screens and store page.

#include <string>
#include <vector>

namespace platform {

enum class SettingsScreen { AppDetails, Wifi, Storage };

struct AppVersion {
    int code = 0;
    std::string name;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual bool networkReachable() const = 0;
    // Two-letter code, e.g. "en".
    virtual std::string systemLanguage() const = 0;
    virtual int osVersion() const = 0;
    virtual AppVersion appVersion() const = 0;

    // A named short haptic pattern ("Pop", "Peek", "Nope", "Classic").
    virtual void playHaptic(const std::string& pattern) = 0;
    virtual void vibrate(int milliseconds) = 0;
    // Alternating wait and on times in milliseconds, played once.
    virtual void vibratePattern(const std::vector<int>& waitOnMilliseconds) = 0;

    virtual void showToast(const std::string& text) = 0;
    virtual void openSettings(SettingsScreen screen) = 0;
    virtual void openStorePage(const std::string& packageName) = 0;
    virtual void moveToBack() = 0;
};

} // namespace platform
