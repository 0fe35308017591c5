#pragma once
// Local notifications on the game's one channel: permission, posting at a
// time with an explicit id, status by id, cancel, and the notification that
// opened the app (its intent, until cleared). Permission answers come back
// on the main thread.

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

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4; // high
    int lockScreenVisibility = 0; // private
    bool operator==(const NotificationChannel&) const = default;
};

// The notification a tap opened the app from: its id and the fire time it
// was scheduled for (0 when the platform does not know it).
struct OpeningIntent {
    int id = 0;
    long long fireTimeUtc = 0;
    bool operator==(const OpeningIntent&) const = default;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual bool permissionGranted() const = 0;
    virtual void requestPermission(std::function<void(bool)> done) = 0;
    // Replaces a scheduled notification with the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual NotificationStatus status(int id) const = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual std::vector<Notification> scheduled() const = 0;
    // The notification the app was opened from, if any.
    virtual std::optional<OpeningIntent> openingIntent() const = 0;
    std::optional<int> openedFrom() const {
        auto intent = openingIntent();
        return intent ? std::optional<int>(intent->id) : std::nullopt;
    }
    // The opening intent was handled: later asks answer none.
    virtual void clearOpeningIntent() = 0;
    // Shows the notifications that fell due while the app runs, each once,
    // where the platform can (a desktop's notification service).
    virtual void showDue() {}
};

} // namespace platform
