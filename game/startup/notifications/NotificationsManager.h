#pragma once
// Local notifications. Going to the background schedules one batch: four
// engagement notifications (600 s, then the remote-configured days) and,
// for churning players, three churn ones (1 h, 1 day, 7 days), each moved
// out of the night hours; coming back cancels everything. A purchase or an
// interstitial asks to skip the next batch. A notification that opened the
// app grants its reward through the reward dialog, one token of a chain per
// dialog. A reward is granted once per notification: the opening's id and
// fire time are kept as consumed and the opening intent is cleared, so a
// later check with the same intent grants nothing.

#include "game/startup/StartupStatics.h"
#include "game/startup/notifications/NotificationSO.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/economy/RewardableItem.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class NotificationsManager : public engine::Behaviour {
public:
    static inline engine::Handle<NotificationsManager>& instance = startupStatics.notificationsManager;
    static inline int& numberOfScheduledNotifications = startupStatics.numberOfScheduledNotifications;
    static inline bool& serial_rewards = startupStatics.serial_rewards;

    static constexpr const char* kChurnRewardKey = "churn_notif_reward";
    static constexpr const char* kRewardClickedKey = "RewardNotifClicked";
    static constexpr const char* kFreeCoinsUsedKey = "freeCoinsNotifUsed";
    static constexpr const char* kFreeHintsUsedKey = "freeHintsNotifUsed";
    static constexpr const char* kConsumedKey = "NotifRewardsConsumed"; // "id@fireTime" entries, ";" apart
    static constexpr int kFirstRewardId = 100, kLastRewardId = 119;
    static constexpr size_t kConsumedKept = 32;

    int maxNumberOfNotificationsAtSameTime = 5;
    bool canScheudleNotif = true;
    bool hasDeliveredNotif = false;
    std::vector<NotificationSO> notifications; // the test list
    bool skipNextNotifs = false;
    int secondsInADay = 86400, secondsInAnHour = 3600, secondsInAMinute = 60;

    // Text lists hold localised text ids.
    std::vector<int> engagementNotificationTexts;
    std::vector<NotificationSO> engagementNotifications;
    std::vector<int> conditionalNotificationTexts;
    std::vector<NotificationSO> conditionalNotifications;
    std::vector<int> dailyRewardNotificationTexts;
    std::vector<NotificationSO> dailyRewardNotifications;
    std::vector<int> freeCoinsNotificationTexts;
    std::vector<NotificationSO> freeCoinsNotifications;
    std::vector<int> freeHintsNotificationTexts;
    std::vector<NotificationSO> freeHintsNotifications;
    std::vector<int> purchaseNotFinishedNotificationTexts;
    std::vector<NotificationSO> purchaseNotFinishedNotifications;

    RewardableItem churnReward1, churnReward2, freeCoinsReward1, motivationReward1, freeHintsReward1;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void SetSkipNextNotif() { skipNextNotifs = true; }
    void CheckAndScheduleAllNotifications();
    void CheckAndScheduleEngagementNotifications();
    void CheckAndScheduleConditionalNotifications();
    void CheckAndScheduleDailyRewardNotifications();
    void CheckAndScheduleFreeCoinsNotifications();
    void CheckAndScheduleFreeHintsNotifications();
    void CheckAndSchedulePurchaseNotFinishedNotifications();
    // Index-based scheduling (the test list).
    void ScheduleNotification(int index, int seconds);
    // Posts through the platform; nothing while the permission is asked for.
    void ScheduleNewNotif(int id, const std::string& title, const std::string& body, long long seconds);

    void CheckRewardedNotification();
    void RewardedNotificationClicked(const std::string& type);
    void RewardDialogClosed();
    void CheckForNextReward();

    // The token a notification id grants ("" for none).
    static std::string RewardTokenOf(const std::string& id);
    static bool IsConsumed(const std::string& entry);

private:
    std::string RandomText(const std::vector<int>& texts, int firstEmojiSet);
    void RewardRoutine(const std::string& type, const std::string& consumedEntry);
    void Grant(const RewardableItem& reward, const std::string& rest);
    static void MarkConsumed(const std::string& entry);

    std::string pendingConsumed_; // the opening that the next grant consumes
    double nextShowDue_ = 0;
};

} // namespace game
