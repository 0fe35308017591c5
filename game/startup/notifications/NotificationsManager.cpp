/*
 * Schedules reminders when the game is paused, withdraws them when it returns, and turns the
 * notification that opened the game into a reward. Scheduling goes through NotificationSO, which
 * settles the delay and comes back through ScheduleNewNotif to the platform service. For rewards,
 * CheckRewardedNotification maps the opening id to a token, RewardedNotificationClicked posts it
 * to the main thread, RewardRoutine picks the item and Grant shows the dialog. Leftover tokens are
 * stored and taken up by CheckForNextReward after the dialog closes. Consumed notifications, used
 * offers and the churn step live in the settings store.
 */
#include "game/startup/notifications/NotificationsManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Rounding.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelStatics.h"
#include "game/startup/notifications/Emojis.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"
#include "platform/Services.h"
#include "platform/core/MainThread.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace game {

namespace {

constexpr const char* kTag = "NotificationTag";

platform::Notifications& platformNotifications() { return *platform::services().notifications; }

long long nowUtcSeconds() { return engine::Time::utcUnixMicros() / 1000000; }

// Takes out the first occurrence only; the result tells RewardRoutine whether the token was there
// at all.
bool removeToken(std::string& type, const std::string& token) {
    size_t at = type.find(token);
    if (at == std::string::npos) return false;
    type.erase(at, token.size());
    return true;
}

// Reads the list afresh from the settings store at each call. Entries end in ';' and empty pieces
// are dropped, so "117@5000;118@6000;" gives two entries.
std::vector<std::string> consumedEntries() {
    std::vector<std::string> list;
    std::stringstream in(settingsStore().getString(NotificationsManager::kConsumedKey));
    for (std::string entry; std::getline(in, entry, ';');)
        if (!entry.empty()) list.push_back(entry);
    return list;
}

} // namespace

void NotificationsManager::awake() { instance = this; }

void NotificationsManager::onDestroy() {
    // Only the registered instance clears the handle, so a manager destroyed late does not erase
    // its successor.
    if (instance.get() == this) instance = nullptr;
}

void NotificationsManager::start() {
    numberOfScheduledNotifications = 0;
    // Until the permission request is answered, CheckAndScheduleAllNotifications and
    // ScheduleNewNotif return without doing anything.
    canScheudleNotif = false;
    // The answer can arrive after this component is gone, so the callback holds a handle and
    // checks it instead of capturing this.
    engine::Handle<NotificationsManager> self = this;
    platformNotifications().requestPermission([self](bool granted) {
        engine::Log::info(kTag, std::string("NotificationTag, Permission Status : ") + (granted ? "Allowed" : "Denied"));
        if (NotificationsManager* manager = self.get()) manager->canScheudleNotif = true;
    });
}

void NotificationsManager::update() {
    // Due notifications reach the desktop's notification service about once a second.
    if (engine::Time::unscaledTime() < nextShowDue_) return;
    // Counted from now and not from the last due time, so a long gap between frames leads to one
    // call, not a burst.
    nextShowDue_ = engine::Time::unscaledTime() + 1;
    platformNotifications().showDue();
}

void NotificationsManager::onApplicationPause(bool paused) {
    // Test mode comes first and leaves skipNextNotifs untouched. The index of an entry serves as
    // its delay in seconds.
    if (paused && Constants::testLocalNotifications) {
        for (size_t i = 0; i < notifications.size(); ++i) ScheduleNotification(static_cast<int>(i), static_cast<int>(i));
        return;
    }
    if (paused) {
        if (skipNextNotifs) {
            // The skip is used up by one pause; the next pause schedules again unless the flag is
            // set anew.
            skipNextNotifs = false;
            engine::Log::info(kTag, "the next batch is skipped");
            return;
        }
        CheckAndScheduleAllNotifications();
        return;
    }
    // Back in the game the reminders are withdrawn, and the count starts over for the next batch's
    // night shift.
    numberOfScheduledNotifications = 0;
    platformNotifications().cancelAll();
}

void NotificationsManager::CheckAndScheduleAllNotifications() {
    if (!canScheudleNotif || !Constants::notificationsEnabled) return;
    numberOfScheduledNotifications = 0;
    CheckAndScheduleEngagementNotifications();
    // Counts the whole engagement group as one: its night-shifted notifications use count 0 and
    // land on 08:01, the conditional ones use 1 and land on 08:21.
    ++numberOfScheduledNotifications;
    CheckAndScheduleConditionalNotifications();
}

std::string NotificationsManager::RandomText(const std::vector<int>& texts, int firstEmojiSet) {
    if (texts.empty()) return {};
    const int index = levelRandom().range(0, static_cast<int>(texts.size()));
    std::string text = NotificationSO::TextOf(texts[static_cast<size_t>(index)]);
    // Only the second and third texts are framed. With firstEmojiSet 2, as for daily rewards,
    // index 1 takes set 2 and index 2 takes set 3; other texts stay plain.
    if (index == 1 || index == 2) {
        if (Emojis* emojis = Emojis::emojisInstance.get()) text = emojis->Frame(firstEmojiSet + index - 1, text);
    }
    return text;
}

void NotificationsManager::CheckAndScheduleEngagementNotifications() {
    const std::array<int, 4> delays{600, Constants::engagementSecondNotifTimeInDays * secondsInADay,
                                    Constants::engagementThirdNotifTimeInDays * secondsInADay,
                                    Constants::engagementFourthNotifTimeInDays * secondsInADay};
    // Stops at the shorter of the two lists. The text is drawn again for each notification, so
    // texts can differ within one batch.
    for (size_t i = 0; i < delays.size() && i < engagementNotifications.size(); ++i)
        engagementNotifications[i].ScheduleNotificationWithPresetText("", RandomText(engagementNotificationTexts, 0),
                                                                      delays[i]);
}

void NotificationsManager::CheckAndScheduleConditionalNotifications() {
    if (!Constants::userIsChurn) return;
    const EconomyManager* economy = EconomyManager::instance.get();
    const bool poor = economy && economy->inventory.coinsBalance < Constants::oneHintPrice;
    // Ties the reward to the text: a poor player gets the second text and RewardRoutine starts at
    // churnReward2, others get the first text and churnReward1. Without an economy the player
    // counts as not poor.
    settingsStore().setInt(kChurnRewardKey, poor ? 2 : 1);
    const size_t textIndex = poor ? 1 : 0;
    const std::string text = textIndex < conditionalNotificationTexts.size()
                                 ? NotificationSO::TextOf(conditionalNotificationTexts[textIndex])
                                 : std::string();
    const std::array<int, 3> delays{3600, 86400, 7 * 86400};
    for (size_t i = 0; i < delays.size() && i < conditionalNotifications.size(); ++i)
        conditionalNotifications[i].ScheduleNotificationWithPresetText("", text, delays[i]);
}

void NotificationsManager::CheckAndScheduleDailyRewardNotifications() {
    static constexpr std::array<double, 6> steps{24, 24, 48, 48, 72, 72};
    const SpinTheWheelController* wheel = SpinTheWheelController::instance.get();
    if (!wheel) return;
    auto scheduleAfterHours = [this](size_t entry, double hours) {
        if (entry >= dailyRewardNotifications.size()) return;
        dailyRewardNotifications[entry].ScheduleNotificationWithPresetText(
            "", RandomText(dailyRewardNotificationTexts, 2), static_cast<int>(hours * secondsInAnHour));
    };
    const engine::DateTime next = wheel->GetTimeOfNextAvailableFreeSpin();
    const engine::DateTime now = engine::Time::now();
    if (next > now) {
        double sum = 0;
        // The sum grows before the call, so the entries land 24, 48, 96, 144, 216 and 288 h from
        // now.
        for (size_t i = 0; i < steps.size(); ++i) scheduleAfterHours(i, sum += steps[i]);
        return;
    }
    double hours = (now - next).totalHours();
    size_t step = 0;
    // Finds the interval that the overdue time falls in. 30 h overdue gives 30 - 24 = 6, then 6 -
    // 24 = -18, so step is 1 and the next point is 18 h away. Exactly 24 h leaves 0, which is not
    // below zero, and moves on to the next interval.
    for (; step < steps.size(); ++step) {
        hours -= steps[step];
        if (hours < 0) break;
    }
    // From 288 h overdue on the table is used up, and the reminders come every 72 h, from 72 to
    // 432 h.
    if (step == steps.size()) {
        for (size_t i = 0; i < 6; ++i) scheduleAfterHours(i, 72.0 * static_cast<double>(i + 1));
        return;
    }
    double delay = engine::roundHalfEven(-hours);
    scheduleAfterHours(0, delay);
    // Goes on from the interval found: with step 1 and 18 h, entry 1 is at 18 + 48 = 66 h and
    // entry 2 at 114 h. Beyond the table each gap is 72 h. Entries that dailyRewardNotifications
    // lacks are ignored by scheduleAfterHours.
    for (size_t j = 1; j <= 6; ++j) {
        const size_t at = step + j;
        delay += at < steps.size() ? steps[at] : 72.0;
        scheduleAfterHours(j, delay);
    }
}

void NotificationsManager::CheckAndScheduleFreeCoinsNotifications() {
    const EconomyManager* economy = EconomyManager::instance.get();
    const LevelOrder* order = LevelOrder::instance.get();
    if (!economy || !order || freeCoinsNotifications.empty()) return;
    if (economy->inventory.coinsBalance > Constants::freeCoinsNotifLimit || settingsStore().hasKey(kFreeCoinsUsedKey) ||
        order->activeLevelIndex <= 10)
        return;
    // Only the presence of this key is tested above, so its value carries no meaning; once
    // written, it keeps the offer from being scheduled again.
    settingsStore().setString(kFreeCoinsUsedKey, "asd");
    const std::string text = freeCoinsNotificationTexts.empty() ? "" : NotificationSO::TextOf(freeCoinsNotificationTexts[0]);
    freeCoinsNotifications[0].ScheduleNotificationWithPresetText("", text, 300);
}

void NotificationsManager::CheckAndScheduleFreeHintsNotifications() {
    const EconomyManager* economy = EconomyManager::instance.get();
    const LevelOrder* order = LevelOrder::instance.get();
    if (!economy || !order || freeHintsNotifications.empty()) return;
    const int started = order->startedLevelIndex;
    // A balance equal to oneHintPrice still passes, any hint in the inventory does not, and the
    // started level index has to be from 5 to 9.
    if (economy->inventory.coinsBalance > Constants::oneHintPrice || economy->inventory.hintsBalance > 0 ||
        started < 5 || started > 9 || settingsStore().hasKey(kFreeHintsUsedKey))
        return;
    settingsStore().setString(kFreeHintsUsedKey, "asd");
    const std::string text = freeHintsNotificationTexts.empty() ? "" : NotificationSO::TextOf(freeHintsNotificationTexts[0]);
    freeHintsNotifications[0].ScheduleNotificationWithPresetText("", text, 60);
}

void NotificationsManager::CheckAndSchedulePurchaseNotFinishedNotifications() {
    const MyIAPManager* iap = MyIAPManager::instance.get();
    // No key marks this reminder as used, so calls made while a purchase is in progress can
    // schedule it again.
    if (!iap || !iap->purchaseInProgress || purchaseNotFinishedNotifications.empty()) return;
    const std::string text = purchaseNotFinishedNotificationTexts.empty()
                                 ? ""
                                 : NotificationSO::TextOf(purchaseNotFinishedNotificationTexts[0]);
    purchaseNotFinishedNotifications[0].ScheduleNotificationWithPresetText("", text, 300);
}

void NotificationsManager::ScheduleNotification(int index, int seconds) {
    if (!Constants::testLocalNotifications && numberOfScheduledNotifications >= maxNumberOfNotificationsAtSameTime) return;
    if (index >= 0 && index < static_cast<int>(notifications.size()) - 1)
        notifications[static_cast<size_t>(index)].ScheduleNotification(seconds);
    ++numberOfScheduledNotifications;
}

void NotificationsManager::ScheduleNewNotif(int id, const std::string& title, const std::string& body, long long seconds) {
    if (!canScheudleNotif) return;
    // The relative delay becomes an absolute UTC time in seconds here; the night shift was worked
    // out in local time before this point.
    platformNotifications().schedule({id, title, body, nowUtcSeconds() + seconds});
}

// An empty result means no reward. Ids that CheckRewardedNotification polls but that are not
// listed here end that way.
std::string NotificationsManager::RewardTokenOf(const std::string& id) {
    if (id == "100" || id == "101" || id == "102") return "churn_notif_1";
    if (id == "117") return "free_coins_notif_1";
    if (id == "118") return "free_hints_notif_1";
    return {};
}

bool NotificationsManager::IsConsumed(const std::string& entry) {
    for (const std::string& e : consumedEntries())
        if (e == entry) return true;
    return false;
}

void NotificationsManager::MarkConsumed(const std::string& entry) {
    std::vector<std::string> list = consumedEntries();
    list.push_back(entry);
    // Drops the oldest entries from the front. The size test also keeps list.end() - kConsumedKept
    // inside the list.
    if (list.size() > kConsumedKept) list.erase(list.begin(), list.end() - static_cast<long>(kConsumedKept));
    std::string text;
    for (const std::string& e : list) text += e + ";";
    settingsStore().setString(kConsumedKey, text);
    settingsStore().save();
}

void NotificationsManager::CheckRewardedNotification() {
    hasDeliveredNotif = false;
    for (int id = kFirstRewardId; id <= kLastRewardId; ++id) {
        const platform::NotificationStatus status = platformNotifications().status(id);
        if (status == platform::NotificationStatus::Scheduled)
            engine::Log::info(kTag, "notification " + std::to_string(id) + " is scheduled");
        else
            hasDeliveredNotif = true;
    }
    if (hasDeliveredNotif) {
        const std::optional<platform::OpeningIntent> intent = platformNotifications().openingIntent();
        // "no_notification" maps to an empty token, so intent is dereferenced below only when it
        // holds a value.
        const std::string id = intent ? std::to_string(intent->id) : "no_notification";
        const std::string token = RewardTokenOf(id);
        if (!token.empty()) {
            // The fire time tells deliveries of one id apart: "117@5000" being consumed does not
            // block "117@6000".
            const std::string entry = id + "@" + std::to_string(intent->fireTimeUtc);
            if (IsConsumed(entry)) {
                engine::Log::info(kTag, "notification " + id + " has given its reward already");
                platformNotifications().clearOpeningIntent();
            } else {
                // Handed over through the member, which RewardedNotificationClicked empties at
                // once, so later calls from CheckForNextReward carry no entry and mark nothing as
                // consumed.
                pendingConsumed_ = entry;
                RewardedNotificationClicked(token);
            }
        }
    }
    // Comes last because the status loop above asks about the notifications that this call
    // withdraws.
    platformNotifications().cancelAll();
}

void NotificationsManager::RewardedNotificationClicked(const std::string& type) {
    engine::Handle<NotificationsManager> self = this;
    std::string consumed = std::exchange(pendingConsumed_, std::string());
    // The task runs later, so it owns copies of both strings and checks through the handle that
    // the manager still exists.
    platform::postToMainThread([self, type, consumed] {
        if (NotificationsManager* manager = self.get()) manager->RewardRoutine(type, consumed);
    });
}

void NotificationsManager::RewardRoutine(const std::string& type, const std::string& consumedEntry) {
    // Leaves before anything is consumed: the entry is not marked and the opening intent is not
    // cleared.
    if (Constants::tutorialActive) {
        engine::Log::info(kTag, "a notification reward waits for the tutorial's end");
        return;
    }
    if (settingsStore().hasKey(std::string(kRewardClickedKey) + type)) {
        engine::Log::info(kTag, "notification reward " + type + " was given already");
        return;
    }
    serial_rewards = false;
    std::string rest = type;
    const RewardableItem* reward = nullptr;
    if (type.find("churn_notif_1") != std::string::npos) {
        // The stored step goes from 1 to 2 to 3, starting at 1 when nothing is stored. At 3
        // neither branch applies and the churn token yields no reward.
        const int next = settingsStore().getInt(kChurnRewardKey, 1);
        if (next == 1) {
            reward = &churnReward1;
            settingsStore().setInt(kChurnRewardKey, 2);
            removeToken(rest, "churn_notif_1");
        } else if (next == 2) {
            reward = &churnReward2;
            settingsStore().setInt(kChurnRewardKey, 3);
            removeToken(rest, "churn_notif_2");
        }
    }
    const std::array<std::pair<const char*, const RewardableItem*>, 3> others{
        std::pair{"free_coins_notif_1", &freeCoinsReward1}, std::pair{"motivation_notif_1", &motivationReward1},
        std::pair{"free_hints_notif_1", &freeHintsReward1}};
    // Skipped when a churn reward was chosen. The first match wins and only its token is taken
    // out: "free_coins_notif_1motivation_notif_1" gives freeCoinsReward1 and leaves
    // "motivation_notif_1" in rest.
    for (size_t i = 0; !reward && i < others.size(); ++i)
        if (removeToken(rest, others[i].first)) reward = others[i].second;
    if (!reward) return;
    // Marked only once a reward has been found, so a notification that leads to none is not
    // recorded. Chained rewards come with an empty entry and skip this.
    if (!consumedEntry.empty()) {
        MarkConsumed(consumedEntry);
        platformNotifications().clearOpeningIntent();
    }
    Grant(*reward, rest);
}

void NotificationsManager::Grant(const RewardableItem& reward, const std::string& rest) {
    serial_rewards = true;
    // Both statics are set before the dialog is raised. The reward is copied, so the shared item
    // does not depend on this manager's lifetime.
    Constants::purchasableItemStatic = nullptr;
    Constants::rewardableItemStatic = std::make_shared<RewardableItem>(reward);
    if (UIManager* ui = UIManager::instance.get()) ui->showDialog.raise(DialogIDs::RewardDialog);
    // CheckForNextReward reads these remaining tokens back once the dialog has closed.
    settingsStore().setString(kRewardClickedKey, rest);
    settingsStore().save();
}

void NotificationsManager::RewardDialogClosed() {
    // Cancelling first leaves a single pending call when the dialog reports its closing more than
    // once within the half second.
    cancelInvoke("CheckForNextReward");
    invoke("CheckForNextReward", 0.5f);
}

void NotificationsManager::CheckForNextReward() {
    if (serial_rewards) RewardedNotificationClicked(settingsStore().getString(kRewardClickedKey));
}

} // namespace game
