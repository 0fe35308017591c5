#pragma once
// Notifications for tests: the schedule in memory, the permission answer and
// the opening intent set by the test; calls recorded.

#include "platform/doubles/Scripted.h"
#include "platform/notifications/Notifications.h"

namespace platform {

class NotificationsDouble : public Notifications {
public:
    // Script.
    Scripted permissionAnswer;
    std::optional<OpeningIntent> intent;
    std::vector<int> delivered; // ids that read as Delivered
    // Record.
    int permissionRequests = 0;
    std::vector<Notification> entries;
    std::vector<int> cancels;
    int cancelAllCalls = 0;
    std::vector<NotificationChannel> channels;
    int intentClears = 0;
    int showDueCalls = 0;

    void registerChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    bool permissionGranted() const override { return granted_; }
    void requestPermission(std::function<void(bool)> done) override;
    void schedule(const Notification& notification) override;
    NotificationStatus status(int id) const override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<Notification> scheduled() const override { return entries; }
    std::optional<OpeningIntent> openingIntent() const override { return intent; }
    void clearOpeningIntent() override {
        ++intentClears;
        intent.reset();
    }
    void showDue() override { ++showDueCalls; }

private:
    bool granted_ = false;
};

} // namespace platform
