/*
 * Measures on which days a player comes back and how long they play, and sends the return days and
 * level counts through EventLoggingController. start restores the first launch time and the played
 * seconds from the settings store, checks the day windows once and starts the one-second
 * TimerTick, which counts on from there. LevelFinished is static and uses a counter in
 * analyticsStatics, so it works without an instance.
 */
#include "game/analytics/EngagementTrackController.h"

#include "engine/core/Time.h"
#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"

#include <charconv>
#include <string>

namespace game {

namespace {

void send(const std::string& name) {
    if (EventLoggingController* hub = EventLoggingController::instance.get()) hub->LogujFirebase(name);
}

// Stores the presence marker and sends the event of that name.
void sendOnce(const char* key) {
    // The marker is saved before the event goes out, so a day event is tried once even if no hub
    // exists to send it.
    settingsStore().setString(key, "aaa");
    settingsStore().save();
    send(key);
}

} // namespace

void EngagementTrackController::start() {
    instance = this;
    engine::SettingsStore& store = settingsStore();
    const engine::DateTime now = engine::Time::now();
    const std::string stored = store.getString(kFirstEntryKey);
    long long binary = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
    // The stored text must be a number from its first to its last character and also a valid time;
    // otherwise this counts as the first launch and the seconds start at 0.
    const auto first = !stored.empty() && ec == std::errc{} && end == stored.data() + stored.size()
                           ? engine::DateTime::tryFromBinary(binary)
                           : std::nullopt;
    if (first) {
        firstSessionEntryTime = *first;
        secondsInGameTotal = store.getInt(kSecondsKey, 0);
    } else {
        firstSessionEntryTime = now;
        store.setString(kFirstEntryKey, std::to_string(now.toBinary()));
        store.save();
        secondsInGameTotal = 0;
    }
    const double h = (now - firstSessionEntryTime).totalHours();
    // The windows do not overlap: 25 hours matches the first, 60 hours matches none.
    if (h > 23 && h < 49 && !store.hasKey("day_1_login")) sendOnce("day_1_login");
    else if (h > 71 && h < 97 && !store.hasKey("day_3_login")) sendOnce("day_3_login");
    else if (h > 167 && h < 193 && !store.hasKey("day_7_login")) sendOnce("day_7_login");
    invokeRepeating("TimerTick", 1.0f, 1.0f);
}

void EngagementTrackController::onDestroy() {
    storeSeconds();
    // A controller that has been replaced must not clear the handle of its successor.
    if (instance.get() == this) instance = nullptr;
}

void EngagementTrackController::onApplicationPause(bool paused) {
    if (paused) storeSeconds();
}

void EngagementTrackController::onApplicationFocus(bool focused) {
    if (!focused) storeSeconds();
}

void EngagementTrackController::storeSeconds() const {
    settingsStore().setInt(kSecondsKey, secondsInGameTotal);
    settingsStore().save();
}

void EngagementTrackController::TimerTick() {
    const int v = ++secondsInGameTotal;
    if (v % 60 == 0) storeSeconds();
    if (v < 601) return;
    engine::SettingsStore& store = settingsStore();
    // At most one marker is set per tick: a player at 1300 seconds without markers gets the three
    // on three ticks in a row.
    const char* marker = !store.hasKey("time_spent_600_sec")                 ? "time_spent_600_sec"
                         : v >= 901 && !store.hasKey("time_spent_900_sec")   ? "time_spent_900_sec"
                         : v >= 1201 && !store.hasKey("time_spent_1200_sec") ? "time_spent_1200_sec"
                                                                             : nullptr;
    if (marker) store.setString(marker, "aaa");
}

void EngagementTrackController::LevelFinished() {
    // taken is the count before this level, so 2 means the third.
    const int taken = levelsFinishedInSession++;
    const char* name = taken == 2   ? "finished_3_levels_in_one_session"
                       : taken == 4 ? "finished_5_levels_in_one_session"
                       : taken == 9 ? "finished_10_levels_in_one_session"
                                    : nullptr;
    if (name) send(name);
}

} // namespace game
