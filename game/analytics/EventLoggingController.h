#pragma once
// The analytics entry point: it takes the game's events, level reports and
// user properties, writes each to the log and sends it to the platform's
// analytics sink. Events and properties are sent only while analytics
// logging is on (Constants::firebaseLogEnabled); properties set meanwhile
// are queued. A level report is sent as the event "gameplay_levels" with
// the report's fields as parameters, named as in LevelReport.

#include "game/analytics/AnalyticsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"
#include "platform/analytics/AnalyticsSink.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class EventLoggingController : public engine::Behaviour {
public:
    enum class LevelStatus { Completed = 0, Exited = 1, Restarted = 2, Completed_Skip = 3, Started = 4 };

    // The level report's arguments, in their order.
    struct LevelReport {
        std::string levelName;
        int levelIndex = 0;
        int coinsbalans = 0, hintsbalans = 0, skipsbalans = 0;
        float timespent = 0;
        int hintsused = 0, skipsused = 0, skipMGUsed = 0;
        bool isFistTimeCompleted = false;
        float ltv_total = 0, ltv_adrevenue = 0;
        std::string completed_without_help, completed_using_hints, completed_using_skip,
            completed_using_any_help, completed_using_hint_and_skip;
        LevelStatus levelStatus = LevelStatus::Started;
    };

    static inline engine::Handle<EventLoggingController>& instance = analyticsStatics.eventLoggingController;

    static constexpr const char* kLevelReportEvent = "gameplay_levels";

    std::map<std::string, std::string> queuedProperties;

    void awake() override;

    void LogujFirebaseLevelCompleted(const LevelReport& report);
    // A marker line in the log only.
    void LogujGameplayLevels(const std::string& levelName, int levelIndex, float timespent,
                             const std::string& levelStatus, float ltv_total, float ltv_adrevenue);
    void LogUserBalanceOnLevelCompleted(int coins, int skips, int hints, const std::string& levelStatus);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& name, platform::AnalyticsParameters parameters = {});
    // "gp_minigame_progress" with the mini-game's name, the status and the
    // started level (index + 1, 0 without a level list; its short name).
    void MinigameProgress(const std::string& status, const std::string& minigameName);
    // "ftue" with the step, once per step and installation (settings key
    // "ftu_eventPrefStep_" + step).
    void LogFtuEvent(const std::string& step);
    // "gameplay_story_skip" with the step and the started level number (three digits).
    void LogujStorySkipLevels(const std::string& step);
    // "evidence_btn_cl" with the placement and the started level number (three digits).
    void LogEventEvidenceBtnCl(const std::string& placement);
    // "paid_ad_impression": a shown ad's paid value (micros as decimal text).
    void LogEventWithParametersForFirebaseNeededForCampaigns(const std::string& valueMicros, const std::string& currency,
                                                            const std::string& precision, const std::string& adUnitId,
                                                            const std::string& adapter, const std::string& adFormat,
                                                            const std::string& adPlacement);
    // "Ad_Impression_Revenue": one impression's revenue in US dollars.
    void LogAdImpressionRevenue(double revenue, const std::string& adSource, const std::string& adFormat,
                                const std::string& adUnitName, const std::string& precisionType);
    // The ad revenue roll-up: eventName with "value" and "currency" "USD".
    void LogTotalAdsRevenue(double accumulated, const std::string& eventName);

private:
    std::string lastMinigameLevelName_;
};

} // namespace game

template <>
struct engine::EnumInfo<game::EventLoggingController::LevelStatus> {
    using S = game::EventLoggingController::LevelStatus;
    static constexpr std::array names{
        std::pair{S::Completed, std::string_view("Completed")},
        std::pair{S::Exited, std::string_view("Exited")},
        std::pair{S::Restarted, std::string_view("Restarted")},
        std::pair{S::Completed_Skip, std::string_view("Completed_Skip")},
        std::pair{S::Started, std::string_view("Started")},
    };
};
