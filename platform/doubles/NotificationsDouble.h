#pragma once
// Notifications for tests: the schedule in memory, the permission answer and
// the opening notification set by the test; calls recorded.

#include "platform/doubles/Scripted.h"
#include "platform/notifications/Notifications.h"

namespace platform {

class NotificationsDouble : public Notifications {
public:
    // Script.
    Scripted permissionAnswer;
    std::optional<int> opened;
    std::vector<int> delivered; // ids that read as Delivered
    // Record.
    int permissionRequests = 0;
    std::vector<Notification> entries;
    std::vector<int> cancels;
    int cancelAllCalls = 0;

    bool permissionGranted() const override { return granted_; }
    void requestPermission(std::function<void(bool)> done) override;
    void schedule(const Notification& notification) override;
    NotificationStatus status(int id) const override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<Notification> scheduled() const override { return entries; }
    std::optional<int> openedFrom() const override { return opened; }

private:
    bool granted_ = false;
};

} // namespace platform
