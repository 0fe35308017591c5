/*
 * Hands the platform's icon scheduler a schedule when the app is paused and stops it on return.
 * The schedule comes from JSON, and the time of the last passed level comes from the settings
 * store, kept as text in UTC milliseconds. Passing a level renews that time and resets the
 * scheduler. Pause and resume do nothing while the first-open delay blocks them or once the game
 * is completed. Scheduler failures are logged and not retried.
 */
#include "game/startup/IconWorkLifecycle.h"
#include "engine/core/JsonText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr const char* kTag = "IconWorkLifecycle";

platform::IconScheduler& scheduler() { return *platform::services().icons; }

// Accepts the text only if all of it is a number that fits: "1500" gives 1500, while "", "15x" and
// an overflowing value give 0.
int64_t parseMs(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A missing key keeps the field's default. A value of the wrong type throws, which LoadFromJson
// catches.
template <class T> void take(const nlohmann::json& doc, const char* key, T& field) {
    if (auto it = doc.find(key); it != doc.end()) field = it->get<T>();
}

} // namespace

void IconWorkLifecycle::awake() {
    // A second copy, for instance from loading the scene again, destroys itself and leaves the
    // first registered. Returning here also keeps it from being marked to survive scene changes.
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
    // Seeds the time on the first run; otherwise the first pause would read the default "0" and
    // report a last level passed in 1970.
    if (!settingsStore().hasKey(kLastLevelKey)) UpdateLastLevelPassedTime();
}

void IconWorkLifecycle::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int64_t IconWorkLifecycle::NowMsUtc() { return engine::Time::utcUnixMicros() / 1000; }

bool IconWorkLifecycle::isGameCompleted() { return settingsStore().getInt(kGameCompletedKey, 0) == 1; }

void IconWorkLifecycle::UpdateLastLevelPassedTime() {
    settingsStore().setString(kLastLevelKey, std::to_string(NowMsUtc()));
    settingsStore().save();
}

void IconWorkLifecycle::LoadFromJson(const std::string& json) {
    if (json.empty()) {
        engine::Log::warning(kTag, "LoadFromJson: JSON string is empty.");
        return;
    }
    try {
        engine::JsonText::Result<nlohmann::json> read = engine::JsonText::readObject<nlohmann::json>(json, "the icon schedule");
        if (!read.json) throw std::runtime_error(read.error);
        const nlohmann::json& doc = *read.json;
        // Filled separately and moved over only after all fields were read, so an error halfway
        // leaves the previous schedule whole.
        ScheduleIcons record;
        take(doc, "enabled", record.enabled);
        take(doc, "comment", record.comment);
        take(doc, "firstInvokeAfterPauseSeconds", record.firstInvokeAfterPauseSeconds);
        take(doc, "stepSeconds", record.stepSeconds);
        take(doc, "firstOpenDelayInSeconds", record.firstOpenDelayInSeconds);
        take(doc, "thresholds", record.thresholds);
        scheduleIcons = std::move(record);
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("LoadFromJson failed: ") + e.what());
    }
    // Also reached after a failed load, in which case the event carries the enabled flag of the
    // schedule still in force. Only empty input returns before this.
    const std::string icon = GetCurrentIconName();
    if (IconNumber(icon) > 0) {
        if (EventLoggingController* events = EventLoggingController::instance.get())
            events->LogIconChange(icon, scheduleIcons.enabled);
    }
}

// Reads the digits between the first underscore and the next one or the end: "Icon_12_b" and
// "Icon_12" both give 12. 0 stands for no number, so "Icon_0" looks the same as a name without
// one.
int IconWorkLifecycle::IconNumber(const std::string& name) {
    const size_t first = name.find('_');
    if (first == std::string::npos) return 0;
    const std::string part = name.substr(first + 1, name.find('_', first + 1) - first - 1);
    // The digit test comes first because from_chars alone would accept a minus sign. A number too
    // large for int passes this test and becomes 0 below.
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return ec == std::errc() && end == part.data() + part.size() ? value : 0;
}

std::string IconWorkLifecycle::GetCurrentIconName() {
    const platform::IconCallResult result = scheduler().iconString();
    if (!result.ok) {
        engine::Log::warning(kTag, "IconChanger schedule (BR) failed: " + result.error);
        return kErrorIconName;
    }
    return "Icon_" + result.iconSuffix;
}

void IconWorkLifecycle::onApplicationPause(bool paused) {
    if (isGameCompleted() || firstOpenDelayBlocker) return;
    if (paused) {
        const int64_t last = parseMs(settingsStore().getString(kLastLevelKey, "0"));
        ScheduleOnPauseUsingBroadcast(scheduleIcons.stepSeconds, scheduleIcons.thresholds, last);
    } else {
        StoptBroadcastChain();
    }
}

void IconWorkLifecycle::ScheduleOnPauseUsingBroadcast(int32_t stepSeconds, const std::vector<int32_t>& thresholds,
                                                      int64_t lastLevelMs) {
    // Both intervals are raised to at least 1 s, so a 0 or negative value from the JSON cannot ask
    // for an immediate or endless repeat. The enabled flag is passed along, so a disabled schedule
    // still reaches the scheduler.
    platform::IconSchedule schedule{std::max<int64_t>(scheduleIcons.firstInvokeAfterPauseSeconds, 1),
                                    std::max<int64_t>(stepSeconds, 1), thresholds, lastLevelMs, scheduleIcons.enabled};
    const platform::IconCallResult result = scheduler().start(schedule);
    if (!result.ok) engine::Log::warning(kTag, "IconChanger schedule (BR) failed: " + result.error);
}

void IconWorkLifecycle::StoptBroadcastChain() {
    const platform::IconCallResult result = scheduler().stop();
    if (!result.ok) engine::Log::warning(kTag, "IconChanger stop (BR) failed: " + result.error);
}

void IconWorkLifecycle::UserPassedLevelTrigger() {
    if (isGameCompleted()) return;
    // Stored before the reset, so the next pause hands over the new time even if the reset fails.
    UpdateLastLevelPassedTime();
    const platform::IconCallResult result = scheduler().forceReset(NowMsUtc());
    if (!result.ok) engine::Log::warning(kTag, "IconChanger forceReset (BR) failed: " + result.error);
}

// Calls itself again until the delay since the first open has passed. The start time is stored, so
// time spent with the app closed counts too.
void IconWorkLifecycle::CheckFirstOpenDelay() {
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kFirstOpenKey)) {
        store.setString(kFirstOpenKey, std::to_string(NowMsUtc()));
        store.save();
        invoke("CheckFirstOpenDelay", static_cast<float>(scheduleIcons.firstOpenDelayInSeconds + 3));
        return;
    }
    // An unreadable stored time counts as 0, which makes the passed time decades long and
    // activates the event at once.
    const double passed = static_cast<double>(NowMsUtc() - parseMs(store.getString(kFirstOpenKey))) / 1000.0;
    if (passed >= scheduleIcons.firstOpenDelayInSeconds) {
        ActivateEvent();
        return;
    }
    // Waits for the remainder plus 3 s, so that the next check lands past the limit: with a delay
    // of 60 s and 20 s passed it runs again in 43 s, at about 63 s.
    invoke("CheckFirstOpenDelay", static_cast<float>(scheduleIcons.firstOpenDelayInSeconds - passed + 3));
}

} // namespace game
