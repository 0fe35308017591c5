#pragma once
// Notifications of a desktop run: the schedule is kept in
// <data folder>/notifications.json, rewritten atomically at every change and
// read at start (a bad file is logged, set aside as .bad and the schedule
// starts empty). A notification whose time is past reads as Delivered; with
// `desktop` set, showDue() shows each such one once through the desktop's
// notification service. The opening intent (a tapped notification) comes
// from <data folder>/notification-opened.json ({"id": N}, written by the
// game's --opened-from-notification option) or the profile's "openedFrom";
// its fire time is the scheduled entry's with that id. Clearing it deletes
// the file. Profile "notifications": {"permission": bool (default true),
// "openedFrom": id}. Without a data folder the schedule is in memory only.

#include "platform/core/DeviceProfile.h"
#include "platform/notifications/Notifications.h"

#include <filesystem>
#include <memory>

namespace platform {

class DesktopNotifier;

class LocalNotifications : public Notifications {
public:
    static constexpr const char* kScheduleFile = "notifications.json";
    static constexpr const char* kIntentFile = "notification-opened.json";

    // `nowUtc`: the clock for Delivered (default: the system clock).
    LocalNotifications(const Json& section, const std::filesystem::path& dataDir,
                       std::function<long long()> nowUtc = {}, bool desktop = false);
    ~LocalNotifications() override;

    void registerChannel(const NotificationChannel& channel) override;
    bool permissionGranted() const override { return granted_; }
    void requestPermission(std::function<void(bool)> done) override;
    void schedule(const Notification& notification) override;
    NotificationStatus status(int id) const override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<Notification> scheduled() const override;
    std::optional<OpeningIntent> openingIntent() const override { return intent_; }
    void clearOpeningIntent() override;
    void showDue() override;

    const std::filesystem::path& file() const { return file_; }
    const std::optional<NotificationChannel>& channel() const { return channel_; }

    // Writes the intent file the stand-in reads at its next start.
    static bool writeOpeningIntent(const std::filesystem::path& dataDir, int id, std::string* error = nullptr);

private:
    struct Entry {
        Notification notification;
        bool shown = false;
    };
    void load();
    void loadIntent(const Json& section);
    void save() const;

    bool allowed_ = true;
    bool granted_ = false;
    std::optional<OpeningIntent> intent_;
    std::optional<NotificationChannel> channel_;
    std::filesystem::path dataDir_;
    std::filesystem::path file_;
    std::function<long long()> now_;
    std::vector<Entry> scheduled_;
    std::unique_ptr<DesktopNotifier> desktop_;
};

} // namespace platform
