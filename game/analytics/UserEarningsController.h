#pragma once
// What the player has earned the game in US dollars over the install: the
// lifetime total and its share from ads (settings), per-session sums and
// per-level snapshots. Passing a floor ($0.05 ... $10) sends its event once
// per install; the first store purchase is marked; purchases and sessions
// (a gap of more than 30 s starts a new one) are counted. Store prices are
// converted through CurrencyConversationHelper, whose rates document is
// downloaded at most once a day from `ratesEndpoint` + "/latest.json"; only
// a successful response that is a rates document replaces the stored one.
// One instance survives scene loads; a later one removes its own object.

#include "game/analytics/AnalyticsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
}

namespace game {

class UserEarningsController : public engine::Behaviour {
public:
    using InAppPrice = game::InAppPrice;

    struct UserEarningsFloors {
        float user_floor_value = 0;
        std::string event_name;
        std::string LogFloorPrefsKey() const { return "logFloorPrefsKeyPrefix_" + event_name; }
    };

    static constexpr const char* kTotalKey = "USER_TOTAL_EARNINGS_PREFS_KEY";
    static constexpr const char* kAdsKey = "USER_ADS_EARNINGS_PREFS_KEY";
    static constexpr const char* kInappsCountKey = "total_inapps_count";
    static constexpr const char* kFirstPurchaseKey = "ftd_event_logged";
    static constexpr const char* kSessionsKey = "SessionsCount";
    static constexpr const char* kSessionStartKey = "StartSessionTimestamp";
    static constexpr const char* kSessionEndKey = "EndSessionTimestamp";
    static constexpr const char* kTimeSpentKey = "TimeSpentInApplication";
    static constexpr const char* kRatesFetchedKey = "currency_fetch_success_time_prefs_key";

    static inline engine::Handle<UserEarningsController>& instance = analyticsStatics.userEarningsController;
    // Raised by the ads for every paid impression (isAd true).
    static inline engine::Event<float, bool>& addNewUserEarningsEvent = analyticsStatics.addNewUserEarningsEvent;
    static inline std::map<std::string, InAppPrice>& inappPricesDictionary = analyticsStatics.inappPricesDictionary;
    // Raised by the store for each product price it learns.
    static inline engine::Event<std::string, InAppPrice>& addNewInAppPriceEvent = analyticsStatics.addNewInAppPriceEvent;
    // Raised by the store when a purchase started in this run succeeds.
    static inline engine::Event<std::string>& addNewInappToEarnings = analyticsStatics.addNewInappToEarnings;

    std::string ratesEndpoint; // empty: the rates are never downloaded
    std::vector<UserEarningsFloors> _userEarningsFloorList{
        {0.05f, "ltv_0005"}, {0.1f, "ltv_0010"}, {0.5f, "ltv_0050"},
        {1.0f, "ltv_0100"},  {5.0f, "ltv_0500"}, {10.0f, "ltv_1000"}};
    float currentSessionRevenue = 0;
    float currentSessionRevenueForAds = 0;
    engine::TimeSpan totalTimeSpan;
    engine::TimeSpan currentSessionTimeSpan;
    engine::DateTime currentSessionStartTime;

    UserEarningsController();
    ~UserEarningsController() override;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    void AddNewUserEarningsHandler(float usd, bool isAd);
    void AddNewInAppPriceHandler(const std::string& productId, const InAppPrice& price);
    void AddNewInAppToEarningsHandler(const std::string& productId);

    static float ReturnLocalPrice(const std::string& productId);
    static std::string ReturnLocalCurrencyCode(const std::string& productId);
    static float getTotalUserEarningsInUsDollars();
    static float getTotalUserInappEarningsInUsDollars();
    static int getInappsCount();
    // levelIndex is the 0-based started index: stores the total under it and
    // returns what was earned since the snapshot of the level before.
    static float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
    static float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);
    engine::TimeSpan GetTimeSpentInApplication() const;
    static int GetSessionsCount();
    void ResetRevenueForCurrentSession();

    void CheckIfNewSession(bool fromFocus);
    void NewSession(bool fromFocus);
    void SetSessionEnd();

    bool RatesRefreshDue() const;
    void CurrencyRefresher();

private:
    engine::Routine FirstPurchaseRoutine();

    std::unique_ptr<engine::HttpClient> http_;
    bool owner_ = false;
};

} // namespace game
