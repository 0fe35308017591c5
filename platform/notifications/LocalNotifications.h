#pragma once
// Notifications of a desktop run: the schedule is kept in
// <data folder>/notifications.json, rewritten atomically at every change and
// read at start (a bad file is logged, set aside as .bad and the schedule
// starts empty). Nothing is shown; a notification whose time is past reads
// as Delivered. Profile "notifications": {"permission": bool (default true),
// "openedFrom": id}. Without a data folder the schedule is in memory only.

#include "platform/core/DeviceProfile.h"
#include "platform/notifications/Notifications.h"

#include <filesystem>

namespace platform {

class LocalNotifications : public Notifications {
public:
    // `nowUtc`: the clock for Delivered (default: the system clock).
    LocalNotifications(const Json& section, const std::filesystem::path& dataDir,
                       std::function<long long()> nowUtc = {});

    bool permissionGranted() const override { return granted_; }
    void requestPermission(std::function<void(bool)> done) override;
    void schedule(const Notification& notification) override;
    NotificationStatus status(int id) const override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<Notification> scheduled() const override { return scheduled_; }
    std::optional<int> openedFrom() const override { return openedFrom_; }

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void save() const;

    bool allowed_ = true;
    bool granted_ = false;
    std::optional<int> openedFrom_;
    std::filesystem::path file_;
    std::function<long long()> now_;
    std::vector<Notification> scheduled_;
};

} // namespace platform
