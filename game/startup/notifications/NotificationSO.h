#pragma once
// One local notification as data: its id (the reward mapping reads 100 to
// 119), its title and body texts (ids of the game's localised texts; -1 for
// none) and whether it skips the 60 s minimum and the night-hours shift.
// Scheduling moves it out of the hours 22:00 to 07:59 local time: to 08:01,
// plus 20 minutes for every notification already counted in this batch.

#include <string>

namespace game {

struct NotificationSO {
    static constexpr int kMinimumSeconds = 60;

    std::string notifName;
    int notifId = 0;
    int notifTitleText = -1;
    int notifBodyText = -1;
    bool dontPostponeNotification = false;
    int icoIndex = 0;
    int bigImageIndex = -1;
    int soundIndex = 0;

    void ScheduleNotificationWithPresetText(const std::string& title, const std::string& body, int seconds) const;
    // With the asset's own texts; "Test" stands for a missing one.
    void ScheduleNotification(int seconds) const;
    std::string GetCompleteMsgTextFromNotification() const;
    std::string GetCompleteTitleTextFromNotification() const;

    // The seconds from now to the notification's time after the night-hours
    // shift, for `count` notifications counted before it. Local time.
    static long long GetActualSecondsToNotification(long long seconds, int count);
    // The text of a localised text id; empty when there is none.
    static std::string TextOf(int textId);

    bool operator==(const NotificationSO&) const = default;
};

} // namespace game
