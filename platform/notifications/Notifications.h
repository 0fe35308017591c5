#pragma once
// Local notifications on the game's one channel: permission, posting at a
// time with an explicit id, status by id, cancel, and the notification that
// opened the app. Permission answers come back on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    long long fireTimeUtc = 0; // seconds since 1970
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool permissionGranted() const = 0;
    virtual void requestPermission(std::function<void(bool)> done) = 0;
    // Replaces a scheduled notification with the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual NotificationStatus status(int id) const = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual std::vector<Notification> scheduled() const = 0;
    // The id of the notification the app was opened from, if any.
    virtual std::optional<int> openedFrom() const = 0;
};

} // namespace platform
