#pragma once
// The analytics hub: every event the game reports goes through one of its
// operations, which checks the gates, builds the parameters and hands the
// event to a sink: the app-analytics service (events and user properties),
// the attribution service (events with text values) or the ad-audience
// service (a copy of each attribution event and of the flushed properties).
//
// The level, the consent, the backend and the live-ops store are read from
// AnalyticsSources, which the subsystems above install; balances come
// with the events that carry them.
//
// Gates: the analytics switch (Constants::firebaseLogEnabled, turned on by
// the remote backend), the backend being ready (a world without a backend
// counts as ready), CanLogEvents (the app is not the remote test version),
// and always the player's stored consent: while analytics consent is
// unknown or refused nothing leaves for any sink; properties set meanwhile
// are queued while consent is unknown and dropped once it is refused. The
// attribution copy also needs the attribution service started.
//
// Common forms: the level index text is the 1-based started index padded to
// three digits ("007"); the short level name is the loaded level's name
// without its first five characters ("Room A1" -> "A1"); the cached form
// falls back to the last started level's short name without a level. Event
// names from callers are cleaned (space and colon -> '_', slash removed).
// Purchase events carry the product id and the store's order id, never a
// receipt or a purchase token. Main thread only.

#include "game/analytics/AnalyticsSources.h"
#include "game/analytics/AnalyticsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"
#include "platform/analytics/AnalyticsSink.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class EventLoggingController : public engine::Behaviour {
public:
    enum class LevelStatus { Completed = 0, Exited = 1, Restarted = 2, Completed_Skip = 3, Started = 4 };

    // The level report's arguments, in their order; the event uses the name,
    // index, time, the two lifetime values and the status.
    struct LevelReport {
        std::string levelName;
        int levelIndex = 0; // 1-based
        int coinsbalans = 0, hintsbalans = 0, skipsbalans = 0;
        float timespent = 0;
        int hintsused = 0, skipsused = 0, skipMGUsed = 0;
        bool isFistTimeCompleted = false;
        float ltv_total = 0, ltv_adrevenue = 0;
        std::string completed_without_help, completed_using_hints, completed_using_skip,
            completed_using_any_help, completed_using_hint_and_skip;
        LevelStatus levelStatus = LevelStatus::Started;
    };

    struct PropertyStored {
        std::string PropertyName;
        std::string PropertyValue;
        bool operator==(const PropertyStored&) const = default;
    };

    using TextMap = std::map<std::string, std::string>;

    static inline engine::Handle<EventLoggingController>& instance = analyticsStatics.eventLoggingController;

    static constexpr const char* kLevelReportEvent = "gameplay_levels";
    static constexpr const char* kTotalTimeKey = "totalTimeInGame";

    // Raised once per install by the device benchmark with its tier name.
    engine::Event<std::string> deviceQualityEvent;
    // Any component may raise it to set a user property at once.
    engine::Event<std::string, std::string> changePropertyEvent;
    // The economy raises it whenever hints or skips are granted: the kind's
    // name ("Hints", "Skips"), the amount, source, placement and the
    // balances after the grant.
    engine::Event<std::string, int, std::string, std::string, AnalyticsBalance> economyHelpEarnedEvent;
    // Every level report as it arrives, whole (the event sends a part of it).
    engine::Event<LevelReport> levelReported;

    std::string lastKnownLevelName;
    std::vector<PropertyStored> UserpropertiesList; // the property queue
    int totalTimeInGame = 0;
    std::vector<std::string> logAfterInit; // first-time-user steps before the backend was ready

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    // ---- machinery ----
    static std::string CleanName(std::string_view name);
    static std::string GetLevelIndexInFormat(std::string_view prefix, int index, std::string_view suffix);
    static std::string GetLevelIndexInFormat(int index);
    static bool CanLogEvents();

    // Cleaned name as a parameterless app-analytics event (switch, ready).
    void LogujFirebase(const std::string& name);
    // Cleaned name to attribution (when started) and the ad audience.
    void LogAppsFlyer(const std::string& name);
    void LogAppsFlyerParam(const std::string& name, const TextMap& values);
    // The floor name as is (switch, ready).
    void LogEventForUserEarningsFloors(const std::string& name);
    // Any named app-analytics event with its parameters (switch, ready).
    void LogEvent(const std::string& name, platform::AnalyticsParameters parameters = {});

    void SetUserProperty(const std::string& name, const std::string& value);
    void FlushProperties();
    void HandleChangeProperty(const std::string& name, const std::string& value);
    // "kinoa_users": whether the live-ops store is on.
    void SetKinoaUserProperty(bool kinoaEnabled);

    // "ftue", once per step and install; queued while the backend is not ready.
    void LogFtuEvent(const std::string& step);
    void RelogFtuEvents();
    // The remote backend has started its services: the switch goes on, the
    // queued steps and properties go out.
    static void OnBackendReady();

    void CacheCurrentLevelName();
    void EnsureLevelNameCacheSubscription();
    void TimerTick();

    // ---- level, session and mini-games ----
    void LogujFirebaseLevelCompleted(const LevelReport& report);
    void LogEventForLevelComplete(const std::string& shortName, const std::string& indexText, float timeSpent,
                                  const std::string& status, float ltvTotal, float ltvAdRevenue);
    // "level_NNN_completed" to attribution.
    void LevelCompleted(int levelIndex);
    // "level_details" with the cleaned step (needs a level order).
    void LogujFirebaseParam(const std::string& step);
    void LogSessionStartNewEvent();
    void MinigameProgress(const std::string& status, const std::string& minigameName);
    // Markers: the engine log only.
    void LogujFirebaseLevelStarted(const std::string& levelName, int levelIndex);
    void LogujGameplayLevels(const std::string& levelName, int levelIndex, float timespent,
                             const std::string& levelStatus, float ltv_total, float ltv_adrevenue);
    void LogMiniGameState(const std::string& minigameName, const std::string& state);
    void LogTutorialCompleted();
    void LogAchievementCompleted(const std::string& achievement);
    void LogSteamEvent(const std::string& name);
    void LogFBEvent(const std::string& name);
    void LogFlurrySteps(const std::string& step);
    void LogEventMarker(const std::string& name, const TextMap& values = {});
    void OnSessionStateChanged(bool started);
    void LogOnboardingSkipped();
    void LogLiveEventIconImpression(const std::string& eventName);
    void LogLiveEventIconClick(const std::string& eventName);
    void LogLiveEventStarted(const std::string& eventName);
    void LogLiveEventCompleted(const std::string& eventName);
    void LogLiveEventClaimedReward(const std::string& eventName);
    void LogLiveEventLeaderboard(const std::string& eventName);

    // ---- economy ----
    void CoinsEarned(int amount, int previousBalance, const std::string& source, const std::string& placement);
    // The coins left are previousBalance - amount.
    void CoinsSpent(const std::string& item, int amount, int previousBalance);
    void SpendVirtualCurrency(int skipsBought, int hintsBought);
    void HelpUsed(const std::string& helpName, int helpCount);
    void HelpEarned(const std::string& helpName, int amount, const std::string& source, const std::string& placementId);
    void HandleHelpEarned(const std::string& kindName, int amount, const std::string& source, const std::string& placement,
                          const AnalyticsBalance& balance);
    // helpType "coins", "hint", "skip" or "all".
    void EngageZeroEvent(const std::string& helpType);
    void LogUserBalance(int coins, int skips, int hints);
    // levelStatus "completed" or "complete_skip".
    void LogUserBalanceOnLevelCompleted(int coins, int skips, int hints, const std::string& levelStatus);
    void LogZeroEvent(const std::string& name);

    // ---- purchases: orderId is the store's order (transaction) id ----
    void LogPurchaseStatusImpression(const std::string& placement);
    // The started and completed states carry the balances.
    void LogPurchaseStatusStarted(const std::string& productId, const std::string& orderId, const AnalyticsBalance& balance);
    void LogPurchaseStatusPending(const std::string& productId, const std::string& orderId);
    void LogPurchaseStatusValidated(const std::string& productId, const std::string& kind, const std::string& orderId,
                                    float value, const std::string& placement, int levelIndex);
    void LogPurchaseStatusCompleted(const std::string& productId, const std::string& orderId, const std::string& source,
                                    const AnalyticsBalance& balance);
    // The reason is not sent.
    void LogPurchaseStatusFailed(const std::string& productId, const std::string& orderId, const std::string& reason);
    // A failure whose store names its kind: "purchase_status_failed" with the kind as "receipt".
    void LogPurchaseStatusFailedKind(const std::string& productId, const std::string& kind);
    void LogPurchaseStatusCanceled(const std::string& productId, const std::string& source);
    void KinoaInAppStartedEvent(const std::string& type, const std::string& name, const std::string& duration);
    // Markers.
    void LogFirebasePurchaseClick(const std::string& productId, const std::string& placement);
    void LogFirebasePurchaseDone(const std::string& productId, const std::string& placement);
    void LogujFacebookPurchase(float price);

    // ---- ads ----
    // "paid_ad_impression": a shown ad's paid value (micros as decimal text);
    // currency, precision and adapter are not sent.
    void LogEventWithParametersForFirebaseNeededForCampaigns(const std::string& valueMicros, const std::string& currency,
                                                            const std::string& precision, const std::string& adUnitId,
                                                            const std::string& adapter, const std::string& adFormat,
                                                            const std::string& adPlacement);
    void LogEventPaidAdClick(const std::string& adFormat, const std::string& adUnitId, const std::string& adPlacement);
    // "Ad_Impression_Revenue": one impression's revenue in US dollars.
    void LogAdImpressionRevenue(double revenue, const std::string& adSource, const std::string& adFormat,
                                const std::string& adUnitName, const std::string& precisionType);
    // eventName: "ads_request", "ads_load", "ads_error", "ads_imps" or "ads_click".
    void LogEventForAds(const std::string& eventName, const std::string& adFormat, const std::string& adPlacement);
    // Counts finished rewarded videos: "rw_watched_01/03/05/10" to attribution.
    void LogRewardWatched(const std::string& adUnit);
    // The ad revenue roll-up: eventName with "value" and "currency" "USD".
    void LogTotalAdsRevenue(double accumulated, const std::string& eventName);
    // Markers.
    void LogRewardLoaded(const std::string& adUnit);
    void LogRewardShown(const std::string& adUnit);
    void LogRewardFailed(const std::string& adUnit);
    void LogRewardedVideoWatchedFirstTime();

    // ---- revenue (US dollars) ----
    void LogEventForCurrentSessionEarnings(float usd);
    void LogEventForCurrentSessionEarningsForAds(float usd);
    void LogEventForCurrentSessionEarningsInApp(float usd);
    // Marker.
    void LogTestEventForInAppRevenue(const std::string& productId, const std::string& currency, float value, float usd);

    // ---- story and UI ----
    void LogujStoryLevels(const std::string& storyStep);
    void LogujStorySkipLevels(const std::string& storyStep);
    void LogujStoryEvidenceDialog(const std::string& location);
    void LogEventEvidenceBtnCl(const std::string& placement);
    void LogujStoryEvidenceReplayStory(int toLevel);
    void LogEventStoryBtnSettingsCl();
    void LogRateDialog(const std::string& tags, const std::string& message, const std::string& sendOption, int rate);
    void LogIconChange(const std::string& iconName, bool enabled);

private:
    void sendApp(const std::string& name, platform::AnalyticsParameters parameters);
    void sendAttribution(const std::string& name, const TextMap& values);
    // Runs `work` one frame later on the main thread (now without a frame loop).
    void later(std::function<void()> work);
    void storeTotalTime() const;
    void sendRevenue(const char* event, float usd);
    void sendPurchaseState(const char* event, const std::string& productId, const std::string& orderId,
                           const std::string* source, const AnalyticsBalance& balance);

    engine::EventConnection levelStartedConnection_;
    bool levelStartedSubscribed_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::EventLoggingController::LevelStatus, Completed, Exited, Restarted, Completed_Skip, Started);
