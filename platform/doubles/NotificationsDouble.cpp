#include "platform/doubles/NotificationsDouble.h"

#include <algorithm>

namespace platform {

void NotificationsDouble::requestPermission(std::function<void(bool)> done) {
    ++permissionRequests;
    granted_ = permissionAnswer.succeed;
    permissionAnswer.answer(std::move(done));
}

void NotificationsDouble::schedule(const Notification& notification) {
    std::erase_if(entries, [&](const Notification& n) { return n.id == notification.id; });
    entries.push_back(notification);
}

NotificationStatus NotificationsDouble::status(int id) const {
    if (std::find(delivered.begin(), delivered.end(), id) != delivered.end()) return NotificationStatus::Delivered;
    bool known = std::any_of(entries.begin(), entries.end(), [&](const Notification& n) { return n.id == id; });
    return known ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void NotificationsDouble::cancel(int id) {
    cancels.push_back(id);
    std::erase_if(entries, [&](const Notification& n) { return n.id == id; });
}

void NotificationsDouble::cancelAll() {
    ++cancelAllCalls;
    entries.clear();
}

} // namespace platform
