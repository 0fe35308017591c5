/*
 * Resolves a notification's text ids and works out when it may fire, then hands both to
 * NotificationsManager. ScheduleNotification looks up the texts and goes through
 * ScheduleNotificationWithPresetText, which raises the delay to the minimum first and applies the
 * night shift second, so the shift judges the raised delay. The count for that shift is the
 * manager's static numberOfScheduledNotifications, which is read but not changed here.
 */
#include "game/startup/notifications/NotificationSO.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/startup/StartupStatics.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/startup/notifications/Emojis.h"
#include "game/startup/notifications/NotificationsManager.h"

namespace game {

std::string NotificationSO::TextOf(int textId) {
    if (textId < 0 || !ScriptableTextContainer::instance) return {};
    auto text = ScriptableTextContainer::instance->find(textId);
    return text ? text->textData : std::string();
}

long long NotificationSO::GetActualSecondsToNotification(long long seconds, int count) {
    const engine::DateTime at = engine::Time::now().addSeconds(static_cast<double>(seconds));
    const long long h = at.hour(), m = at.minute(), s = at.second();
    if (h >= 8 && h <= 21) return seconds;
    const long long shift = 1200LL * count;
    if (h < 8) return seconds + (8 - h) * 3600 - 60 * m - s + 60 + shift;
    // 28860 s is 8 h 1 min after midnight. At 23:30:15 with count 2 the added time is 3600 - 1800
    // - 15 + 28860 + 2400 = 33045 s, which ends at 08:41:00.
    return seconds + (24 - h) * 3600 - 60 * m - s + 28860 + shift;
}

void NotificationSO::ScheduleNotificationWithPresetText(const std::string& title, const std::string& body,
                                                        int seconds) const {
    long long delay = seconds;
    // Test mode lifts the minimum only; the night shift below still applies unless
    // dontPostponeNotification is set.
    if (delay < kMinimumSeconds && !StartupConstants::testLocalNotifications && !dontPostponeNotification)
        delay = kMinimumSeconds;
    if (!dontPostponeNotification)
        delay = GetActualSecondsToNotification(delay, NotificationsManager::numberOfScheduledNotifications);
    if (FirebaseCustomController::crashlyticsLogEnabled)
        engine::Log::info("Crashlytics", "ScheduleNotification_" + std::to_string(notifId));
    if (NotificationsManager* manager = NotificationsManager::instance.get())
        manager->ScheduleNewNotif(notifId, title, body, delay);
}

void NotificationSO::ScheduleNotification(int seconds) const {
    std::string title = TextOf(notifTitleText), body = TextOf(notifBodyText);
    ScheduleNotificationWithPresetText(title.empty() ? "Test" : title, body.empty() ? "Test" : body, seconds);
}

std::string NotificationSO::GetCompleteMsgTextFromNotification() const {
    const std::string body = TextOf(notifBodyText);
    Emojis* emojis = Emojis::emojisInstance.get();
    // notifId doubles as the index of the emoji set, so an id beyond the sets leaves the body
    // plain.
    return emojis ? emojis->Frame(notifId, body) : body;
}

std::string NotificationSO::GetCompleteTitleTextFromNotification() const { return TextOf(notifTitleText); }

} // namespace game
