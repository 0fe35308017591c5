#pragma once
// Shows a notification through the desktop's notification service
// (org.freedesktop.Notifications on the session bus, libdbus). Without a
// session bus or a daemon owning the name the notifier is unavailable:
// logged once, show() does nothing and answers false.

#include <string>

struct DBusConnection;

namespace platform {

class DesktopNotifier {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool available() const { return connection_ != nullptr; }
    // Texts that are not UTF-8 are cleaned first (the bus refuses them).
    bool show(const std::string& title, const std::string& body);

private:
    DBusConnection* connection_ = nullptr;
};

} // namespace platform
