/*
 * Listens to the earnings and price events and turns them into stored totals, analytics events and
 * offer signals. A purchase looks up its reported price, is converted to dollars and then takes
 * the same path as an ad earning. Sessions are judged by comparing the current time with the end
 * date written at the last loss of focus. Lifetime values live in the settings, while session sums
 * live in the object. Only the instance that claimed the shared handle in awake() reacts to start,
 * focus and pause.
 */
#include "game/analytics/UserEarningsController.h"

#include "engine/Engine.h"
#include "game/analytics/OfferSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/EngineAccess.h"
#include "game/analytics/CurrencyConversationHelper.h"
#include "game/analytics/EventLoggingController.h"

#include <charconv>
#include <cstdlib>

namespace game {

namespace {

constexpr const char* kTag = "UserEarningsController";
constexpr double kNewSessionGapSeconds = 30;
constexpr double kRatesRefreshMinutes = 1440;

EventLoggingController* hub() { return EventLoggingController::instance.get(); }

// The date's binary form is written as decimal text, which storedDate parses back.
void storeDate(const char* key, engine::DateTime when) { settingsStore().setString(key, std::to_string(when.toBinary())); }

std::optional<engine::DateTime> storedDate(const char* key) {
    const std::string text = settingsStore().getString(key);
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: a missing key, "12x" or an overflowing value all count as
    // no date.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return engine::DateTime::tryFromBinary(value);
}

// The lifetime total under `key` less its snapshot of the level before.
float sinceLevelBefore(const char* key, int levelIndex) {
    // With a total of 1.50 at level 3 and 1.20 stored for level 2, this stores 1.50 under the key
    // with "3" appended and returns 0.30. A missing earlier snapshot counts as 0, so the whole
    // total comes back.
    engine::SettingsStore& store = settingsStore();
    const float total = store.getFloat(key, 0);
    store.setFloat(std::string(key) + std::to_string(levelIndex), total);
    if (levelIndex == 0) return total;
    return total - store.getFloat(std::string(key) + std::to_string(levelIndex - 1), 0);
}

void addToStored(const char* key, float usd) {
    engine::SettingsStore& store = settingsStore();
    store.setFloat(key, store.getFloat(key, 0) + usd);
    store.save();
}

} // namespace

UserEarningsController::UserEarningsController() = default;
UserEarningsController::~UserEarningsController() = default;

void UserEarningsController::awake() {
    // A duplicate returns before it sets owner_ or subscribes, so its other callbacks do nothing
    // and no earning is counted twice.
    if (instance) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    owner_ = true;
    gameObject()->world().dontDestroyOnLoad(gameObject());
    // The handlers capture a handle and test it on each call, because onDestroy does not take them
    // out of the shared events.
    engine::Handle<UserEarningsController> self(this);
    addNewUserEarningsEvent.add([self](float usd, bool isAd) {
        if (self) self->AddNewUserEarningsHandler(usd, isAd);
    });
    addNewInAppPriceEvent.add([self](std::string productId, InAppPrice price) {
        if (self) self->AddNewInAppPriceHandler(productId, price);
    });
    addNewInappToEarnings.add([self](std::string productId) {
        if (self) self->AddNewInAppToEarningsHandler(productId);
    });
}

void UserEarningsController::start() {
    if (!owner_) return;
    if (RatesRefreshDue()) CurrencyRefresher();
    CheckIfNewSession(false);
}

void UserEarningsController::onDestroy() {
    // The check keeps a duplicate's destruction from clearing the handle of the surviving
    // instance.
    if (instance.get() == this) instance = nullptr;
}

void UserEarningsController::onApplicationFocus(bool focused) {
    if (!owner_) return;
    // Losing focus writes the end date that the next gain of focus measures its gap from.
    if (focused) CheckIfNewSession(true);
    else SetSessionEnd();
}

void UserEarningsController::onApplicationPause(bool paused) {
    if (owner_ && paused) ResetRevenueForCurrentSession();
}

// ---- earnings ----

void UserEarningsController::AddNewUserEarningsHandler(float usd, bool isAd) {
    // The total is stored first so that the value read back for the user property and the floors
    // includes this earning.
    addToStored(kTotalKey, usd);
    currentSessionRevenue += usd;
    const float total = getTotalUserEarningsInUsDollars();
    if (EventLoggingController* h = hub()) h->SetUserProperty("total_rev_property", std::to_string(total));
    engine::SettingsStore& store = settingsStore();
    for (const UserEarningsFloors& floor : _userEarningsFloorList) {
        // Stopping here relies on the list being sorted by rising value. A total going from 0.04
        // to 0.12 sends the 0.05 and 0.1 events in one call and stops at 0.5; the total must
        // exceed a floor, not just equal it.
        if (!(total > floor.user_floor_value)) break;
        if (store.hasKey(floor.LogFloorPrefsKey())) continue;
        EventLoggingController* h = hub();
        if (!h) continue; // kept for a later earning, when the hub can send it
        h->LogEventForUserEarningsFloors(floor.event_name);
        // The mark is set only after the event went to the hub; its presence is what skips this
        // floor on later earnings.
        store.setInt(floor.LogFloorPrefsKey(), 1);
        store.save();
    }
    if (EventLoggingController* h = hub()) h->LogEventForCurrentSessionEarnings(usd);
    // Purchases end here. Only ad revenue reaches the ads total, which is why the in-app share can
    // be had by subtracting it from the lifetime total.
    if (!isAd) return;
    currentSessionRevenueForAds += usd;
    addToStored(kAdsKey, usd);
    if (EventLoggingController* h = hub()) h->LogEventForCurrentSessionEarningsForAds(usd);
}

void UserEarningsController::AddNewInAppPriceHandler(const std::string& productId, const InAppPrice& price) {
    inappPricesDictionary.try_emplace(productId, price); // the first price reported wins
}

void UserEarningsController::AddNewInAppToEarningsHandler(const std::string& productId) {
    auto it = inappPricesDictionary.find(productId);
    if (it == inappPricesDictionary.end()) {
        engine::Log::warning(kTag, "no price is known for " + productId + "; the purchase is not counted");
        return;
    }
    const InAppPrice price = it->second;
    const float usd = CurrencyConversationHelper::ReturnPriceInUSDollars(price.isoCurrencyCode, price.inappValue);
    // Passing false keeps the purchase out of the ads sums.
    AddNewUserEarningsHandler(usd, false);
    if (EventLoggingController* h = hub())
        h->LogTestEventForInAppRevenue(productId, price.isoCurrencyCode, price.inappValue, usd);
    engine::SettingsStore& store = settingsStore();
    const int count = store.getInt(kInappsCountKey, 0);
    if (count == 0) startRoutine(FirstPurchaseRoutine(), "FirstPurchaseRoutine");
    store.setInt(kInappsCountKey, count + 1);
    store.save();
    // Signalled last, so a receiver that reads the total or the purchase count finds this purchase
    // in both.
    OfferSignals::purchaseMade(usd);
}

engine::Routine UserEarningsController::FirstPurchaseRoutine() {
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(kFirstPurchaseKey)) co_return;
    // Only the key's presence is tested. It is set before the wait below, so a second run started
    // meanwhile ends at once.
    store.setString(kFirstPurchaseKey, "sss");
    store.save();
    // Microseconds divided by 1000 give Unix time in milliseconds.
    if (EventLoggingController* h = hub())
        h->SetUserProperty("ftd", std::to_string(engine::Time::utcUnixMicros() / 1000));
    co_await engine::WaitSeconds{1.0f};
    // The hub is looked up again because it may have gone during the one-second wait.
    if (EventLoggingController* h = hub()) h->LogujFirebase("ftd_event");
}

float UserEarningsController::ReturnLocalPrice(const std::string& productId) {
    auto it = inappPricesDictionary.find(productId);
    return it == inappPricesDictionary.end() ? 0.0f : it->second.inappValue;
}

std::string UserEarningsController::ReturnLocalCurrencyCode(const std::string& productId) {
    auto it = inappPricesDictionary.find(productId);
    // An unknown product reports US dollars, matching the price of 0 that ReturnLocalPrice gives
    // for it.
    return it == inappPricesDictionary.end() ? CurrencyConversationHelper::kUsd : it->second.isoCurrencyCode;
}

float UserEarningsController::getTotalUserEarningsInUsDollars() { return settingsStore().getFloat(kTotalKey, 0); }

float UserEarningsController::getTotalUserInappEarningsInUsDollars() {
    return getTotalUserEarningsInUsDollars() - settingsStore().getFloat(kAdsKey, 0);
}

int UserEarningsController::getInappsCount() { return settingsStore().getInt(kInappsCountKey, 0); }

float UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex) {
    return sinceLevelBefore(kTotalKey, levelIndex);
}

float UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex) {
    return sinceLevelBefore(kAdsKey, levelIndex);
}

void UserEarningsController::ResetRevenueForCurrentSession() {
    currentSessionRevenue = 0;
    currentSessionRevenueForAds = 0;
}

// ---- sessions ----

engine::TimeSpan UserEarningsController::GetTimeSpentInApplication() const {
    // The running part is measured up to now: 600 s carried over and a start 90 s ago give 690 s.
    return totalTimeSpan + currentSessionTimeSpan + (engine::Time::now() - currentSessionStartTime);
}

int UserEarningsController::GetSessionsCount() { return settingsStore().getInt(kSessionsKey, 1); }

void UserEarningsController::CheckIfNewSession(bool fromFocus) {
    const engine::DateTime now = engine::Time::now();
    // Without a readable end date one is written 31 s in the past. The gap then exceeds 30 s, so a
    // first launch opens a session, and the next line has a date to read.
    if (!storedDate(kSessionEndKey)) storeDate(kSessionEndKey, now - engine::TimeSpan::fromSeconds(kNewSessionGapSeconds + 1));
    if ((now - *storedDate(kSessionEndKey)).totalSeconds() > kNewSessionGapSeconds) {
        NewSession(fromFocus);
        return;
    }
    // A gap of exactly 30 s or less continues the session, so its start comes from the settings;
    // after a relaunch the member does not hold it.
    currentSessionStartTime = storedDate(kSessionStartKey).value_or(now);
}

void UserEarningsController::NewSession(bool fromFocus) {
    // The start event is sent only for sessions opened by regaining focus; start() passes false.
    if (fromFocus)
        if (EventLoggingController* h = hub()) h->LogSessionStartNewEvent();
    engine::SettingsStore& store = settingsStore();
    currentSessionStartTime = engine::Time::now();
    currentSessionTimeSpan = {};
    totalTimeSpan = {};
    // Must run before the new start date is stored, since that creates the key tested here. On the
    // first session the key is absent and the carried time stays zero.
    if (store.hasKey(kSessionStartKey))
        totalTimeSpan = engine::TimeSpan::fromSeconds(std::strtod(store.getString(kTimeSpentKey, "0").c_str(), nullptr));
    storeDate(kSessionStartKey, currentSessionStartTime);
    store.setInt(kSessionsKey, store.hasKey(kSessionsKey) ? store.getInt(kSessionsKey) + 1 : 1);
    store.save();
}

void UserEarningsController::SetSessionEnd() {
    engine::SettingsStore& store = settingsStore();
    // Stores the cumulative time, not just this session's; NewSession reads it back as the time
    // carried over.
    store.setString(kTimeSpentKey, std::to_string(GetTimeSpentInApplication().totalSeconds()));
    storeDate(kSessionEndKey, engine::Time::now());
    store.save();
}

// ---- rates ----

bool UserEarningsController::RatesRefreshDue() const {
    const auto fetched = storedDate(kRatesFetchedKey);
    // Due when no fetch date is readable or when more than 1440 * 60 = 86400 seconds have passed.
    return !fetched || (engine::Time::now() - *fetched).totalSeconds() > kRatesRefreshMinutes * 60;
}

void UserEarningsController::CurrencyRefresher() {
    engine::Engine* running = engine::Engine::current();
    if (ratesEndpoint.empty() || !running) {
        engine::Log::info(kTag, "no rates endpoint: the stored or shipped rates serve");
        return;
    }
    // Created on first use and kept in a member, so the client outlives this call while the
    // request is under way.
    if (!http_) http_ = std::make_unique<engine::HttpClient>(running->loop());
    engine::HttpRequest request;
    request.url = ratesEndpoint + "/latest.json";
    request.content = engine::HttpContent::Text;
    // The callback captures nothing from the controller; it works through the settings and static
    // helpers alone.
    http_->send(std::move(request), [](const engine::HttpResult& result) {
        if (!result.succeeded()) {
            engine::Log::warning(kTag, std::string("rates download failed (") + engine::httpStatusName(result.status) +
                                           "); the old rates stay");
            return;
        }
        const std::string body = result.text();
        if (!CurrencyConversationHelper::IsRatesDocument(body)) {
            engine::Log::warning(kTag, "the downloaded rates are not a rates document; the old rates stay");
            return;
        }
        engine::SettingsStore& store = settingsStore();
        store.setString(CurrencyConversationHelper::kDocumentKey, body);
        // Dated only after a good document is stored, so a failed download stays due and is tried
        // again at the next start().
        storeDate(kRatesFetchedKey, engine::Time::now());
        store.save();
        engine::Log::info(kTag, "new rates stored");
    });
}

} // namespace game
