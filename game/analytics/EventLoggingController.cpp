/*
 * Turns what happens in the game into named events and hands them to the platform's analytics,
 * attribution and audience services. Events pass through sendApp or sendAttribution, which check
 * the stored consent; the switch and the backend are checked by the callers before that.
 * First-time-user steps and user properties that come too early wait in queues, which
 * OnBackendReady replays after turning the switch on. Where a caller passes no level, its name and
 * index are read from AnalyticsSources, and running counts live in the settings store. Calls that
 * end in marker write a log line and send nothing.
 */
#include "game/analytics/EventLoggingController.h"

#include "engine/core/FieldCodec.h"
#include "game/analytics/OfferSignals.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/EngineAccess.h"
#include "platform/Services.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <type_traits>

namespace game {

namespace {

constexpr const char* kTag = "EventLoggingController";
constexpr const char* kUsd = "USD";

platform::AnalyticsValue num(int v) { return static_cast<long long>(v); }
platform::AnalyticsValue real(double v) { return v; }

bool switchOn() { return AnalyticsConstants::firebaseLogEnabled; }

bool backendReady() { return AnalyticsSources::backendReady(); }

bool analyticsAllowed() { return AnalyticsSources::consent().analytics; }
bool attributionAllowed() { return AnalyticsSources::consent().attribution; }
bool consentKnown() { return AnalyticsSources::consent().known; }

std::string shortName() { return AnalyticsSources::level().shortName(); }

// Events differ in the form they carry: for "Room A1" this gives the whole name where shortName
// gives "A1".
std::string fullName() { return AnalyticsSources::level().levelName; }

// The level index text of the started index + 1 ("000" without a level order).
std::string indexText() { return EventLoggingController::GetLevelIndexInFormat(AnalyticsSources::level().startedIndex + 1); }

// The level index text of the loaded level's event index + 1 ("000" without a level order).
std::string currentIndexText() {
    const AnalyticsLevel level = AnalyticsSources::level();
    // An event index of 11 gives "012"; without an order the index is passed over and 0 gives
    // "000".
    return EventLoggingController::GetLevelIndexInFormat(level.hasOrder ? level.eventIndex + 1 : 0);
}

std::string describe(const platform::AnalyticsParameters& parameters) {
    std::string line;
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=";
        // Text is appended as it is, since a JSON dump would put quotes around it; numbers go
        // through the dump.
        std::visit([&line](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) line += v;
            else line += engine::Json(v).dump();
        }, value);
    }
    return line;
}

// Writes to the log only: no switch, consent or backend is checked, and nothing is handed to a
// platform service.
void marker(const std::string& text) { engine::Log::info(kTag, "marker " + text); }

} // namespace

// ---- lifecycle ----

void EventLoggingController::awake() { instance = this; }

void EventLoggingController::start() {
    // The total of earlier runs must be in place before the first tick, or counting from 0 would
    // pass the milestones a second time.
    totalTimeInGame = settingsStore().getInt(kTotalTimeKey, 0);
    invokeRepeating("TimerTick", 1.0f, 1.0f);
    // The handlers keep a handle instead of this, so an event raised after the component is gone
    // finds the handle empty and does nothing.
    engine::Handle<EventLoggingController> self(this);
    changePropertyEvent.add([self](std::string name, std::string value) {
        if (self) self->HandleChangeProperty(name, value);
    });
    economyHelpEarnedEvent.add(
        [self](std::string kind, int amount, std::string source, std::string placement, AnalyticsBalance balance) {
            if (self) self->HandleHelpEarned(kind, amount, source, placement, balance);
        });
    // This does nothing if the level source is not yet installed; cachedLevel calls it again
    // later.
    EnsureLevelNameCacheSubscription();
}

void EventLoggingController::onDestroy() {
    storeTotalTime();
    // The connection is valid only if the subscription was made, and the event can be reached only
    // while a level source is set, so both are tested before the removal.
    if (engine::Event<>* started = AnalyticsSources::levelStarted(); started && levelStartedSubscribed_)
        started->remove(levelStartedConnection_);
}

// Played time is also kept when the app goes to the background, where a
// process may be killed without a destroy.
void EventLoggingController::onApplicationPause(bool paused) {
    if (paused) storeTotalTime();
}

void EventLoggingController::onApplicationFocus(bool focused) {
    if (!focused) storeTotalTime();
}

void EventLoggingController::storeTotalTime() const {
    settingsStore().setInt(kTotalTimeKey, totalTimeInGame);
    settingsStore().save();
}

void EventLoggingController::TimerTick() {
    static constexpr std::pair<int, const char*> kMilestones[] = {
        {59, "total_time_spent_01_min"},   {299, "total_time_spent_05_min"},  {599, "total_time_spent_10_min"},
        {1199, "total_time_spent_20_min"}, {1799, "total_time_spent_30_min"}, {2699, "total_time_spent_45_min"},
        {3599, "total_time_spent_60_min"}, {7199, "total_time_spent_120_min"}};
    // taken is the value before the increment, so the entry 59 matches on the 60th tick and 3599
    // on the 3600th.
    const int taken = totalTimeInGame++;
    for (const auto& [at, name] : kMilestones)
        if (taken == at) {
            LogAppsFlyer(name);
            storeTotalTime(); // a milestone is sent once per install
        }
    // After a kill without warning, at most the seconds since the last full minute are missing
    // from the stored total.
    if (totalTimeInGame % 60 == 0) storeTotalTime();
}

// ---- machinery ----

std::string EventLoggingController::CleanName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    // Slashes are dropped, spaces and colons become underscores: "level 1: a/b" turns into
    // "level_1__ab".
    for (char c : name) {
        if (c == '/') continue;
        out += (c == ' ' || c == ':') ? '_' : c;
    }
    return out;
}

std::string EventLoggingController::GetLevelIndexInFormat(std::string_view prefix, int index, std::string_view suffix) {
    const auto u = static_cast<unsigned>(index);
    // Pads to three digits: 7 gives "007", 42 gives "042" and 128 stays "128". Values below 10,
    // negative ones too, are taken by the first test, so the unsigned comparison sees only 10 and
    // above.
    const char* pad = index < 10 ? "00" : u < 100 ? "0" : "";
    return std::string(prefix) + pad + std::to_string(index) + std::string(suffix);
}

std::string EventLoggingController::GetLevelIndexInFormat(int index) { return GetLevelIndexInFormat("", index, ""); }

// Compares the app's version name with testVersionName without regard to case, and answers false
// when they are equal. With an empty testVersionName the device is not asked and the answer is
// true.
bool EventLoggingController::CanLogEvents() {
    const std::string& test = AnalyticsConstants::testVersionName;
    if (test.empty()) return true;
    const std::string current = platform::services().device->appVersion().name;
    // tolower takes a value in the range of unsigned char; a plain char can be negative, which is
    // undefined there.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(current) != lower(test);
}

// The last step for app events. It checks only the analytics consent, so the switch and the
// backend are left to the callers, and without consent not even the log line is written.
void EventLoggingController::sendApp(const std::string& name, platform::AnalyticsParameters parameters) {
    if (!analyticsAllowed()) return;
    engine::Log::info(kTag, "event " + name + describe(parameters));
    platform::services().analytics->logEvent(name, parameters);
}

// Attribution events do not depend on the switch or on backendReady. Analytics consent is needed
// for both receivers, and the audience service needs the attribution consent on top of it.
void EventLoggingController::sendAttribution(const std::string& name, const TextMap& values) {
    if (!analyticsAllowed()) return;
    engine::Log::info(kTag, "attribution event " + name);
    platform::Services& s = platform::services();
    if (s.attribution->started()) s.attribution->logEvent(name, values);
    if (!attributionAllowed()) return;
    platform::AnalyticsParameters copy;
    for (const auto& [key, value] : values) copy.emplace_back(key, value);
    s.audience->logEvent(name, copy);
}

// With a running frame loop the work is posted to the main thread; without one it runs before this
// returns. Work passed in must therefore hold its own copies of its data and test its conditions
// when it runs.
void EventLoggingController::later(std::function<void()> work) {
    if (engine::FrameLoop::current()) platform::postToMainThread(std::move(work), 1);
    else work();
}

// Cleans the name before sending, so callers may pass names with spaces, colons or slashes. An
// event that comes before the switch is on or the backend is ready is dropped, not queued.
void EventLoggingController::LogujFirebase(const std::string& name) {
    if (switchOn() && backendReady()) sendApp(CleanName(name), {});
}

void EventLoggingController::LogAppsFlyer(const std::string& name) { sendAttribution(CleanName(name), {}); }

void EventLoggingController::LogAppsFlyerParam(const std::string& name, const TextMap& values) {
    sendAttribution(CleanName(name), values);
}

// This and LogEvent send the name as given, without CleanName, so spaces and slashes in it are
// kept.
void EventLoggingController::LogEventForUserEarningsFloors(const std::string& name) {
    if (switchOn() && backendReady()) sendApp(name, {});
}

void EventLoggingController::LogEvent(const std::string& name, platform::AnalyticsParameters parameters) {
    if (switchOn() && backendReady()) sendApp(name, std::move(parameters));
}

// ---- user properties ----

void EventLoggingController::SetUserProperty(const std::string& name, const std::string& value) {
    if (consentKnown() && !analyticsAllowed()) return; // refused: nothing is kept
    // While the switch is off or no final answer is stored, the property waits in the queue. The
    // refusal is tested first, so a player who said no does not fill it.
    if (!AnalyticsConstants::firebaseLogEnabled || !consentKnown()) {
        UserpropertiesList.push_back({name, value});
        return;
    }
    if (!backendReady()) return;
    engine::Log::info(kTag, "user property " + name + " = " + value);
    platform::services().analytics->setUserProperty(name, value);
}

void EventLoggingController::FlushProperties() {
    // The queue is kept until the properties can be set.
    if (!AnalyticsConstants::firebaseLogEnabled || !CanLogEvents() || !analyticsAllowed() || !backendReady())
        return;
    std::vector<PropertyStored> queued;
    // The queue is swapped out first because SetUserProperty may add to UserpropertiesList, which
    // would disturb a loop running over it.
    queued.swap(UserpropertiesList);
    const bool audience = attributionAllowed();
    for (const PropertyStored& p : queued) {
        SetUserProperty(p.PropertyName, p.PropertyValue);
        // SetUserProperty reaches only the analytics service, so the audience copy is made here.
        if (audience) platform::services().audience->setUserProperty(p.PropertyName, p.PropertyValue);
    }
}

// Handler of changePropertyEvent. Unlike SetUserProperty it never queues: a change raised while
// the switch is off or analytics is not allowed is dropped.
void EventLoggingController::HandleChangeProperty(const std::string& name, const std::string& value) {
    if (!switchOn() || !analyticsAllowed()) return;
    platform::services().analytics->setUserProperty(name, value);
    if (attributionAllowed()) platform::services().audience->setUserProperty(name, value);
}

void EventLoggingController::SetKinoaUserProperty(bool kinoaEnabled) {
    SetUserProperty("kinoa_users", kinoaEnabled ? "True" : "False");
}

// ---- first-time-user steps ----

void EventLoggingController::LogFtuEvent(const std::string& step) {
    if (!switchOn()) return;
    // A step that comes before the backend is kept by name. This test stands before the stored
    // marker is touched, so a waiting step still counts as unsent when RelogFtuEvents brings it
    // back.
    if (!backendReady()) {
        logAfterInit.push_back(step);
        return;
    }
    // Without consent the step is left unmarked, so a later call with consent can still send it.
    if (!analyticsAllowed()) return;
    engine::SettingsStore& store = settingsStore();
    // The flag is read before it is set, so "ftu_first_session" is "true" just for the first step
    // that gets this far, and "false" for those after it.
    const bool firstEntry = store.getInt("ftu_first_entry", 0) == 0;
    store.setInt("ftu_first_entry", 1);
    const std::string key = "ftu_eventPrefStep_" + step;
    // Each step is sent once per settings store: a repeat finds its key, such as
    // "ftu_eventPrefStep_intro" for a step "intro", and stops.
    if (store.getInt(key, 0) != 0) return;
    store.setInt(key, 1);
    sendApp("ftue", {{"ftu_step", step},
                     {"ftu_time_spent", real(engine::Time::realtimeSinceStartup())},
                     {"ftu_first_session", std::string(firstEntry ? "true" : "false")},
                     {"ftu_version_order", AnalyticsConstants::ftu_version_order}});
}

// The switch must be on before the queues are replayed: LogFtuEvent returns at once while it is
// off, and RelogFtuEvents has by then emptied the queue, so the steps would be lost. Without an
// instance only the switch changes.
void EventLoggingController::OnBackendReady() {
    AnalyticsConstants::firebaseLogEnabled = true;
    if (EventLoggingController* hub = instance.get()) {
        hub->RelogFtuEvents();
        if (!hub->UserpropertiesList.empty()) hub->FlushProperties();
    }
}

void EventLoggingController::RelogFtuEvents() {
    std::vector<std::string> queued;
    // LogFtuEvent puts a step back into logAfterInit if the backend is still not ready; working on
    // a swapped-out copy keeps that from changing the list being walked.
    queued.swap(logAfterInit);
    for (const std::string& step : queued) LogFtuEvent(step);
}

// ---- level names ----

void EventLoggingController::CacheCurrentLevelName() {
    const AnalyticsLevel level = AnalyticsSources::level();
    // Names of five characters or fewer have no short form, so they leave the cached name as it
    // was instead of emptying it.
    if (level.loaded && level.levelName.size() > 5) lastKnownLevelName = level.shortName();
}

// Can be called any number of times: the flag lets one subscription through, and a missing level
// source leaves the flag down so that a later call can succeed.
void EventLoggingController::EnsureLevelNameCacheSubscription() {
    engine::Event<>* started = AnalyticsSources::levelStarted();
    if (levelStartedSubscribed_ || !started) return;
    engine::Handle<EventLoggingController> self(this);
    levelStartedConnection_ = started->add([self] {
        if (self) self->CacheCurrentLevelName();
    });
    levelStartedSubscribed_ = true;
}

namespace {

// The cached-name form: the current short name (kept), else the cached one;
// the index as a number, 0 without a level order.
std::pair<std::string, long long> cachedLevel(EventLoggingController& hub) {
    // The level source may have been installed after start, so the subscription is tried again
    // before the name is needed.
    hub.EnsureLevelNameCacheSubscription();
    const AnalyticsLevel level = AnalyticsSources::level();
    if (level.loaded) hub.CacheCurrentLevelName();
    // After a level is unloaded the name is still the last one cached, while the index follows the
    // current order: a started index of 4 gives 5.
    return {hub.lastKnownLevelName, level.hasOrder ? level.startedIndex + 1 : 0};
}

} // namespace

// ---- level, session and mini-games ----

void EventLoggingController::LogujFirebaseLevelCompleted(const LevelReport& r) {
    // Listeners get the report first and whatever the switch, consent or backend say; those checks
    // affect only the sending below.
    levelReported.raise(r);
    const std::string name = r.levelName.size() > 5 ? r.levelName.substr(5) : std::string();
    LogEventForLevelComplete(name, GetLevelIndexInFormat(r.levelIndex), r.timespent, engine::enumName(r.levelStatus),
                             r.ltv_total, r.ltv_adrevenue);
    // Only these two statuses count as finishing the level for attribution; a report with another
    // status still sends the level event.
    if (r.levelStatus == LevelStatus::Completed || r.levelStatus == LevelStatus::Completed_Skip)
        LevelCompleted(r.levelIndex);
}

void EventLoggingController::LogEventForLevelComplete(const std::string& shortName, const std::string& indexText,
                                                      float timeSpent, const std::string& status, float ltvTotal,
                                                      float ltvAdRevenue) {
    if (!switchOn()) return;
    engine::Handle<EventLoggingController> self(this);
    later([self, shortName, indexText, timeSpent, status, ltvTotal, ltvAdRevenue] {
        // The switch is tested again here, as it and the hub itself may have changed since the
        // work was posted.
        if (!self || !switchOn() || !backendReady()) return;
        self->sendApp(kLevelReportEvent, {{"level_name", shortName},
                                          {"level_index", indexText},
                                          {"level_duration", real(timeSpent)},
                                          {"level_status", status},
                                          {"ltv_total_reset", real(ltvTotal)},
                                          {"ltv_adrevenue_reset", real(ltvAdRevenue)}});
    });
}

void EventLoggingController::LevelCompleted(int levelIndex) {
    // Three digits are the minimum width, so level 7 gives "level_007_completed". The longest int
    // still fits: 11 characters plus 16 fixed ones and the terminator stay under 40.
    char name[40];
    std::snprintf(name, sizeof name, "level_%03d_completed", levelIndex);
    LogAppsFlyer(name);
}

// Needs a level order as well as the switch and the backend; without one the event is dropped
// instead of carrying an index of "000".
void EventLoggingController::LogujFirebaseParam(const std::string& step) {
    const AnalyticsLevel level = AnalyticsSources::level();
    if (!switchOn() || !backendReady() || !level.hasOrder) return;
    sendApp("level_details", {{"level_name", level.shortName()},
                              {"level_step", CleanName(step)},
                              {"level_order_name", level.orderName},
                              {"level_index", GetLevelIndexInFormat(level.startedIndex + 1)}});
}

void EventLoggingController::LogSessionStartNewEvent() {
    LogujFirebase("session_start_corvane");
    // The offer signal is given even when the event above was not sent.
    OfferSignals::sessionStarted();
}

void EventLoggingController::MinigameProgress(const std::string& status, const std::string& minigameName) {
    if (!switchOn() || !backendReady()) return;
    // The cached name lets a mini-game played with no level loaded still report the last level's
    // name; the index goes out as a number here, not as padded text.
    const auto [name, index] = cachedLevel(*this);
    sendApp("gp_minigame_progress",
            {{"minigame_name", minigameName}, {"status", status}, {"level_index", index}, {"level_name", name}});
}

void EventLoggingController::LogujFirebaseLevelStarted(const std::string& levelName, int levelIndex) {
    marker("level started " + levelName + " #" + std::to_string(levelIndex));
}

void EventLoggingController::LogujGameplayLevels(const std::string& levelName, int levelIndex, float timespent,
                                                 const std::string& levelStatus, float, float) {
    marker("gameplay level " + levelStatus + " " + levelName + " #" + std::to_string(levelIndex) + " time " +
           std::to_string(static_cast<int>(timespent)));
}

void EventLoggingController::LogMiniGameState(const std::string& minigameName, const std::string& state) {
    marker("mini-game " + minigameName + " " + state);
}

void EventLoggingController::LogTutorialCompleted() { marker("tutorial completed"); }
void EventLoggingController::LogAchievementCompleted(const std::string& achievement) { marker("achievement " + achievement); }
void EventLoggingController::LogSteamEvent(const std::string& name) { marker("steam " + name); }
void EventLoggingController::LogFBEvent(const std::string& name) { marker("fb " + name); }
void EventLoggingController::LogFlurrySteps(const std::string& step) { marker("step " + step); }

void EventLoggingController::LogEventMarker(const std::string& name, const TextMap& values) {
    std::string line = name;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    marker(line);
}

void EventLoggingController::OnSessionStateChanged(bool started) { marker(started ? "session started" : "session ended"); }
void EventLoggingController::LogOnboardingSkipped() { marker("onboarding skipped"); }
void EventLoggingController::LogLiveEventIconImpression(const std::string& e) { marker("live event icon " + e); }
void EventLoggingController::LogLiveEventIconClick(const std::string& e) { marker("live event icon click " + e); }
void EventLoggingController::LogLiveEventStarted(const std::string& e) { marker("live event started " + e); }
void EventLoggingController::LogLiveEventCompleted(const std::string& e) { marker("live event completed " + e); }
void EventLoggingController::LogLiveEventClaimedReward(const std::string& e) { marker("live event reward " + e); }
void EventLoggingController::LogLiveEventLeaderboard(const std::string& e) { marker("live event leaderboard " + e); }

// ---- economy ----

void EventLoggingController::CoinsEarned(int amount, int, const std::string& source, const std::string& placement) {
    if (!switchOn() || !backendReady()) return;
    // The second, unnamed number is ignored, and the amount goes out as text, so "value_economy"
    // is not a numeric parameter here as it is in economy_help_earned.
    sendApp("economy_earn_virtual_currency", {{"level_index", indexText()},
                                              {"level_name", shortName()},
                                              {"virtual_currency_name", std::string("coins")},
                                              {"source", source},
                                              {"placement", placement},
                                              {"value_economy", std::to_string(amount)}});
}

void EventLoggingController::CoinsSpent(const std::string& item, int amount, int previousBalance) {
    // With the switch off nothing is counted at all, while a backend that is not ready skips just
    // the spend event and leaves the counters below running.
    if (!switchOn()) return;
    if (backendReady())
        sendApp("economy_spend_virtual_currency", {{"level_index", indexText()},
                                                   {"level_name", shortName()},
                                                   {"virtual_currency_name", item},
                                                   {"value_economy", std::to_string(amount)}});
    engine::SettingsStore& store = settingsStore();
    // The balance left after spending decides: 250 coins minus 160 leaves 90 and counts, minus 150
    // leaves exactly 100 and does not.
    if (previousBalance - amount < 100) {
        const int count = store.getInt("numberOfZeroCurrency", 0) + 1;
        store.setInt("numberOfZeroCurrency", count);
        sendApp("engage_zero_currency", {{"level_name", fullName()},
                                         {"level_index", indexText()},
                                         {"currency_type", std::string("Coins")},
                                         {"count", num(count)}});
        LogAppsFlyerParam("engage_zero_currency", {{"count", std::to_string(count)}});
    }
    // Attribution gets running totals and not the single purchase: after spends of 50 and 30 the
    // second call sends count 2 and value 80.
    const int times = store.getInt("numOfTimesCoinsSpent", 0) + 1;
    const int spent = store.getInt("amountOfCoinsSpent", 0) + amount;
    store.setInt("numOfTimesCoinsSpent", times);
    store.setInt("amountOfCoinsSpent", spent);
    LogAppsFlyerParam("engage_spend_virtual_currency", {{"count", std::to_string(times)}, {"value", std::to_string(spent)}});
}

void EventLoggingController::SpendVirtualCurrency(int skipsBought, int hintsBought) {
    engine::SettingsStore& store = settingsStore();
    const int total = store.getInt("totalHintsSkipsBought", 0) + skipsBought + hintsBought;
    // The total is kept whatever the switch says, so purchases made while it was off are included
    // when the property is next set.
    store.setInt("totalHintsSkipsBought", total);
    if (switchOn() && analyticsAllowed())
        platform::services().analytics->setUserProperty("spend_virtual_currency_property", std::to_string(total));
}

void EventLoggingController::HelpUsed(const std::string& helpName, int helpCount) {
    if (!switchOn() || !backendReady()) return;
    sendApp("economy_help_used",
            {{"help_name", helpName}, {"help_count", num(helpCount)}, {"level_index", indexText()}, {"level_name", shortName()}});
}

void EventLoggingController::HelpEarned(const std::string& helpName, int amount, const std::string& source,
                                        const std::string& placementId) {
    if (!switchOn() || !backendReady()) return;
    // HandleHelpEarned sends the same event name with other level values: here a number and the
    // cached short name, there padded text and the full name.
    const auto [name, index] = cachedLevel(*this);
    sendApp("economy_help_earned", {{"help_name", helpName},
                                    {"value_economy", num(amount)},
                                    {"source", source},
                                    {"placement_id", placementId},
                                    {"level_index", index},
                                    {"level_name", name}});
}

void EventLoggingController::HandleHelpEarned(const std::string& kindName, int amount, const std::string& source,
                                              const std::string& placement, const AnalyticsBalance& balance) {
    if (switchOn())
        sendApp("economy_help_earned", {{"level_name", fullName()},
                                        {"level_index", currentIndexText()},
                                        {"help_name", kindName},
                                        {"source", source},
                                        {"value_economy", num(amount)},
                                        {"placement_id", placement}});
    // The balance event follows each earning, with its own checks. Mind the argument order, coins,
    // skips, hints: AnalyticsBalance lists hints before skips, and since all are int a mix-up
    // would compile.
    LogUserBalance(balance.coins, balance.skips, balance.hints);
}

// The count goes up on every call, before any check, so it includes calls whose event was not
// sent. For "coins" it is raised too, but the attribution event is left out.
void EventLoggingController::EngageZeroEvent(const std::string& helpType) {
    engine::SettingsStore& store = settingsStore();
    const int count = store.getInt("engage_zero_helps_count", 0) + 1;
    store.setInt("engage_zero_helps_count", count);
    if (helpType != "coins") LogAppsFlyerParam("engage_zero_helps", {{"count", std::to_string(count)}});
    if (!switchOn() || !backendReady()) return;
    const std::string name = cachedLevel(*this).first;
    sendApp("engage_zero_helps", {{"level_index", indexText()}, {"level_name", name}, {"help_type", helpType}});
}

// Beyond the switch this asks CanLogEvents, so the version named in testVersionName sends no
// balances. The numbers go out as integers.
void EventLoggingController::LogUserBalance(int coins, int skips, int hints) {
    if (!AnalyticsConstants::firebaseLogEnabled || !CanLogEvents()) return;
    sendApp("economy_balance", {{"coins", num(coins)}, {"skips", num(skips)}, {"hints", num(hints)}});
}

// Same checks as LogUserBalance, with the level added: full name and event index, not the short
// name and started index of the coin events.
void EventLoggingController::LogUserBalanceOnLevelCompleted(int coins, int skips, int hints,
                                                            const std::string& levelStatus) {
    if (!AnalyticsConstants::firebaseLogEnabled || !CanLogEvents()) return;
    sendApp("economy_balance_v2", {{"coins", num(coins)},
                                   {"skips", num(skips)},
                                   {"hints", num(hints)},
                                   {"level_index", currentIndexText()},
                                   {"level_name", fullName()},
                                   {"levelStatus", levelStatus}});
}

void EventLoggingController::LogZeroEvent(const std::string& name) { marker("zero " + name); }

// ---- purchases ----

namespace {

// Level index text * level name * id, and for purchase states the balances.
std::string inappFull(const std::string& index, const std::string& name, const std::string& id,
                      const AnalyticsBalance* balance = nullptr) {
    // For index "007", name "A1" and id "pack" this gives "007*A1*pack", and with 120 coins, 3
    // hints and 1 skip "007*A1*pack*c:120*h:3*s:1".
    std::string out = index + "*" + name + "*" + id;
    if (balance)
        out += "*c:" + std::to_string(balance->coins) + "*h:" + std::to_string(balance->hints) + "*s:" +
               std::to_string(balance->skips);
    return out;
}

void addOrderId(platform::AnalyticsParameters& p, const std::string& orderId) {
    // An empty order id leaves the parameter out altogether, so it is absent and not blank in the
    // event.
    if (!orderId.empty()) p.emplace_back("order_id", orderId);
}

} // namespace

void EventLoggingController::LogPurchaseStatusImpression(const std::string& placement) {
    if (!switchOn()) return;
    const std::string index = currentIndexText();
    const std::string name = fullName();
    sendApp("purchase_status_impression", {{"iap_placement", placement},
                                           {"level_index", index},
                                           {"level_name", name},
                                           {"inapp_full", inappFull(index, name, placement)}});
}

// The started and completed states: the order, the level and the descriptor
// with the balances; not sent while the live-ops store handles purchases.
void EventLoggingController::sendPurchaseState(const char* event, const std::string& productId,
                                               const std::string& orderId, const std::string* source,
                                               const AnalyticsBalance& balance) {
    if (!switchOn() || !backendReady() || AnalyticsSources::liveOpsStoreReportsPurchases()) return;
    const std::string index = indexText();
    const std::string name = shortName();
    // Parameters are added step by step because two are optional: the order id, left out when
    // empty, and the source, which the started state passes as null.
    platform::AnalyticsParameters p{{"iap_id", productId}};
    addOrderId(p, orderId);
    p.emplace_back("level_index", index);
    p.emplace_back("level_name", name);
    p.emplace_back("inapp_full", inappFull(index, name, productId, &balance));
    if (source) p.emplace_back("source", *source);
    sendApp(event, std::move(p));
}

void EventLoggingController::LogPurchaseStatusStarted(const std::string& productId, const std::string& orderId,
                                                      const AnalyticsBalance& balance) {
    sendPurchaseState("purchase_status_started", productId, orderId, nullptr, balance);
}

void EventLoggingController::LogPurchaseStatusPending(const std::string& productId, const std::string& orderId) {
    if (!switchOn() || !backendReady()) return;
    platform::AnalyticsParameters p{{"iap_id", productId}};
    addOrderId(p, orderId);
    sendApp("purchase_status_pending", std::move(p));
}

void EventLoggingController::LogPurchaseStatusValidated(const std::string& productId, const std::string&,
                                                        const std::string& orderId, float value,
                                                        const std::string& placement, int levelIndex) {
    if (!switchOn() || !backendReady()) return;
    platform::AnalyticsParameters p{
        {"iap_id", productId}, {"value", real(value)}, {"placement", placement}, {"level_index", num(levelIndex)}};
    addOrderId(p, orderId);
    sendApp("purchase_status_validated", std::move(p));
}

void EventLoggingController::LogPurchaseStatusCompleted(const std::string& productId, const std::string& orderId,
                                                        const std::string& source, const AnalyticsBalance& balance) {
    sendPurchaseState("purchase_status_completed", productId, orderId, &source, balance);
}

void EventLoggingController::LogPurchaseStatusFailed(const std::string& productId, const std::string& orderId,
                                                     const std::string&) {
    if (!switchOn()) return;
    platform::AnalyticsParameters p{{"iap_id", productId}};
    addOrderId(p, orderId);
    sendApp("purchase_status_failed", std::move(p));
}

void EventLoggingController::LogPurchaseStatusFailedKind(const std::string& productId, const std::string& kind) {
    if (!switchOn()) return;
    sendApp("purchase_status_failed", {{"iap_id", productId}, {"receipt", kind}});
}

// Gated like the others: a cancel is no reason to report with analytics off.
void EventLoggingController::LogPurchaseStatusCanceled(const std::string& productId, const std::string& source) {
    if (!switchOn()) return;
    sendApp("purchase_status_canceled", {{"inappid", productId}, {"source", source}});
}

void EventLoggingController::KinoaInAppStartedEvent(const std::string& type, const std::string& name,
                                                    const std::string& duration) {
    if (!AnalyticsConstants::firebaseLogEnabled) return;
    sendApp("kinoa_event_started", {{"help_type", type},
                                    {"help_name", name},
                                    {"live_event_duration", duration},
                                    {"level_name", fullName()},
                                    {"level_index", currentIndexText()}});
}

void EventLoggingController::LogFirebasePurchaseClick(const std::string& productId, const std::string& placement) {
    marker("purchase click " + productId + " " + placement);
}

void EventLoggingController::LogFirebasePurchaseDone(const std::string& productId, const std::string& placement) {
    marker("purchase done " + productId + " " + placement);
}

void EventLoggingController::LogujFacebookPurchase(float price) { marker("purchase price " + std::to_string(price)); }

// ---- ads ----

void EventLoggingController::LogEventWithParametersForFirebaseNeededForCampaigns(
    const std::string& valueMicros, const std::string&, const std::string&, const std::string& adUnitId,
    const std::string&, const std::string& adFormat, const std::string& adPlacement) {
    if (!switchOn() || !backendReady()) return;
    const std::string index = indexText();
    const std::string name = shortName();
    // The paid value is passed on as text and unconverted, and the descriptor ends with the
    // placement where purchases have the product.
    sendApp("paid_ad_impression", {{"ad_format", adFormat},
                                   {"ad_unit_id", adUnitId},
                                   {"ad_placement", adPlacement},
                                   {"level_index", index},
                                   {"level_name", name},
                                   {"value", valueMicros},
                                   {"inapp_full", inappFull(index, name, adPlacement)}});
}

void EventLoggingController::LogEventPaidAdClick(const std::string& adFormat, const std::string& adUnitId,
                                                 const std::string& adPlacement) {
    if (!switchOn() || !backendReady()) return;
    sendApp("paid_ad_cl", {{"ad_format", adFormat}, {"ad_unit_id", adUnitId}, {"ad_placement", adPlacement}});
}

// Revenue must already be in dollars: the currency is fixed to USD and nothing is converted here.
void EventLoggingController::LogAdImpressionRevenue(double revenue, const std::string& adSource,
                                                    const std::string& adFormat, const std::string& adUnitName,
                                                    const std::string& precisionType) {
    if (!switchOn()) return;
    sendApp("Ad_Impression_Revenue", {{"value", revenue},
                                      {"currency", std::string(kUsd)},
                                      {"ad_platform", std::string("AdMob")},
                                      {"ad_source", adSource},
                                      {"ad_format", adFormat},
                                      {"ad_unit_name", adUnitName},
                                      {"precisionType", precisionType}});
}

void EventLoggingController::LogEventForAds(const std::string& eventName, const std::string& adFormat,
                                            const std::string& adPlacement) {
    if (!switchOn() || !backendReady()) return;
    sendApp(eventName, {{"ad_format", adFormat}, {"ad_placement", adPlacement}});
}

void EventLoggingController::LogRewardWatched(const std::string&) {
    engine::SettingsStore& store = settingsStore();
    // n is the count before this video, so the tests for 0, 2, 4 and 9 match the 1st, 3rd, 5th and
    // 10th. The counter rises whatever the consent says, so a step passed without consent is not
    // sent later.
    const int n = store.getInt("watchedRewardedVideos", 0);
    store.setInt("watchedRewardedVideos", n + 1);
    const char* name = n == 0 ? "rw_watched_01" : n == 2 ? "rw_watched_03" : n == 4 ? "rw_watched_05" : n == 9 ? "rw_watched_10" : nullptr;
    if (name) LogAppsFlyer(name);
    OfferSignals::rewardedVideoWatched();
}

void EventLoggingController::LogTotalAdsRevenue(double accumulated, const std::string& eventName) {
    if (!switchOn()) return;
    sendApp(eventName, {{"value", accumulated}, {"currency", std::string(kUsd)}});
}

void EventLoggingController::LogRewardLoaded(const std::string& adUnit) { marker("reward loaded " + adUnit); }
void EventLoggingController::LogRewardShown(const std::string& adUnit) { marker("reward shown " + adUnit); }
void EventLoggingController::LogRewardFailed(const std::string& adUnit) { marker("reward failed " + adUnit); }
void EventLoggingController::LogRewardedVideoWatchedFirstTime() { marker("first rewarded video"); }

// ---- revenue ----

void EventLoggingController::sendRevenue(const char* event, float usd) {
    if (!switchOn()) return;
    engine::Handle<EventLoggingController> self(this);
    // The work may run after this returns, so it owns a copy of the name; that also makes the
    // comparison below one of text and not of pointers.
    const std::string name = event;
    later([self, name, usd] {
        // Conditions are looked at again when the work runs; the backend is tested only here, so
        // it may become ready in between.
        if (!self || !switchOn() || !backendReady()) return;
        const platform::AnalyticsParameters p{{"value", real(usd)}, {"currency", std::string(kUsd)}};
        self->sendApp(name, p);
        // Only "ltv_total" has follow-up events. A store with both keys sends the same value three
        // times, under "ltv_total", "ltv_total_retarget" and "ltv_total_rewarded".
        if (name != "ltv_total") return;
        if (settingsStore().hasKey("retarget_user")) self->sendApp("ltv_total_retarget", p);
        if (settingsStore().hasKey("first_time_video_log")) self->sendApp("ltv_total_rewarded", p);
    });
}

void EventLoggingController::LogEventForCurrentSessionEarnings(float usd) { sendRevenue("ltv_total", usd); }
void EventLoggingController::LogEventForCurrentSessionEarningsForAds(float usd) { sendRevenue("ltv_adrevenue", usd); }
void EventLoggingController::LogEventForCurrentSessionEarningsInApp(float usd) { sendRevenue("ltv_iap", usd); }

void EventLoggingController::LogTestEventForInAppRevenue(const std::string& productId, const std::string& currency,
                                                         float value, float usd) {
    marker("in-app revenue " + productId + " " + std::to_string(value) + " " + currency + " = " + std::to_string(usd) + " USD");
}

// ---- story and UI ----

void EventLoggingController::LogujStoryLevels(const std::string& storyStep) {
    if (!switchOn() || !backendReady()) return;
    sendApp("gameplay_story", {{"story_step", storyStep}, {"level_index", indexText()}});
}

void EventLoggingController::LogujStorySkipLevels(const std::string& storyStep) {
    if (!switchOn() || !backendReady()) return;
    sendApp("gameplay_story_skip", {{"story_skip", storyStep}, {"level_index", indexText()}});
}

// Another entry to the same event: both names send "evidence_btn_cl".
void EventLoggingController::LogujStoryEvidenceDialog(const std::string& location) { LogEventEvidenceBtnCl(location); }

void EventLoggingController::LogEventEvidenceBtnCl(const std::string& placement) {
    if (!switchOn() || !backendReady()) return;
    sendApp("evidence_btn_cl", {{"events_placement", placement}, {"level_index", indexText()}});
}

void EventLoggingController::LogujStoryEvidenceReplayStory(int toLevel) {
    if (!switchOn() || !backendReady()) return;
    // toLevel is used as given, while the current index gets 1 added in indexText: a replay of 3
    // while the started index is 7 sends "003" and "008".
    sendApp("replay_story", {{"level_replay_index", GetLevelIndexInFormat(toLevel)}, {"level_index", indexText()}});
}

void EventLoggingController::LogEventStoryBtnSettingsCl() {
    if (!switchOn() || !backendReady()) return;
    sendApp("story_btn_settings_cl", {});
}

void EventLoggingController::LogRateDialog(const std::string& tags, const std::string& message,
                                           const std::string& sendOption, int rate) {
    if (!switchOn()) return;
    // All four parameters are text, the rate too: a 5 is sent as "5".
    sendApp("ui_rate_dialog", {{"tags", tags}, {"message", message}, {"send_option", sendOption}, {"rate", std::to_string(rate)}});
}

void EventLoggingController::LogIconChange(const std::string& iconName, bool enabled) {
    if (!switchOn()) return;
    sendApp("icon_change_event", {{"icon_change_enabled", std::string(enabled ? "True" : "False")}, {"icon_name", iconName}});
}

} // namespace game
