#include "game/analytics/EventLoggingController.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "game/level/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/EngineAccess.h"
#include "game/startup/ConsentAnswers.h"
#include "platform/Services.h"

#include <cstdio>

#include <type_traits>

namespace game {

namespace {
constexpr const char* kTag = "EventLoggingController";
}

void EventLoggingController::awake() { instance = this; }

void EventLoggingController::LogujFirebaseLevelCompleted(const LevelReport& r) {
    engine::Log::info(kTag, "level report " + engine::enumName(r.levelStatus) + " " + r.levelName + " #" +
                                std::to_string(r.levelIndex) + " time " + std::to_string(static_cast<int>(r.timespent)));
    LogEvent(kLevelReportEvent, {{"levelName", r.levelName},
                                 {"levelIndex", static_cast<long long>(r.levelIndex)},
                                 {"coinsbalans", static_cast<long long>(r.coinsbalans)},
                                 {"hintsbalans", static_cast<long long>(r.hintsbalans)},
                                 {"skipsbalans", static_cast<long long>(r.skipsbalans)},
                                 {"timespent", static_cast<double>(r.timespent)},
                                 {"hintsused", static_cast<long long>(r.hintsused)},
                                 {"skipsused", static_cast<long long>(r.skipsused)},
                                 {"skipMGUsed", static_cast<long long>(r.skipMGUsed)},
                                 {"isFistTimeCompleted", r.isFistTimeCompleted},
                                 {"ltv_total", static_cast<double>(r.ltv_total)},
                                 {"ltv_adrevenue", static_cast<double>(r.ltv_adrevenue)},
                                 {"completed_without_help", r.completed_without_help},
                                 {"completed_using_hints", r.completed_using_hints},
                                 {"completed_using_skip", r.completed_using_skip},
                                 {"completed_using_any_help", r.completed_using_any_help},
                                 {"completed_using_hint_and_skip", r.completed_using_hint_and_skip},
                                 {"levelStatus", engine::enumName(r.levelStatus)}});
}

void EventLoggingController::LogujGameplayLevels(const std::string& levelName, int levelIndex, float timespent,
                                                 const std::string& levelStatus, float, float) {
    engine::Log::info(kTag, "gameplay level " + levelStatus + " " + levelName + " #" + std::to_string(levelIndex) +
                                " time " + std::to_string(static_cast<int>(timespent)));
}

void EventLoggingController::LogUserBalanceOnLevelCompleted(int coins, int skips, int hints,
                                                            const std::string& levelStatus) {
    LevelOrder* order = LevelOrder::instance.get();
    LevelManager* manager = LevelManager::instance.get();
    std::string levelName = manager && manager->singleLevel ? manager->singleLevel->levelName : std::string();
    LogEvent("economy_balance_v2", {{"coins", std::to_string(coins)},
                                    {"skips", std::to_string(skips)},
                                    {"hints", std::to_string(hints)},
                                    {"level_index", std::to_string(order ? order->GetCurrentLevelIndex() : 0)},
                                    {"level_name", levelName},
                                    {"levelStatus", levelStatus}});
}

void EventLoggingController::SetUserProperty(const std::string& name, const std::string& value) {
    if (ConsentAnswers::known() && !ConsentAnswers::analyticsAllowed()) return; // refused: nothing is kept
    if (!Constants::firebaseLogEnabled || !ConsentAnswers::known()) {
        queuedProperties[name] = value;
        return;
    }
    engine::Log::info(kTag, "user property " + name + " = " + value);
    platform::services().analytics->setUserProperty(name, value);
}

void EventLoggingController::LogEvent(const std::string& name, platform::AnalyticsParameters parameters) {
    if (!Constants::firebaseLogEnabled || !ConsentAnswers::analyticsAllowed()) return;
    std::string line = "event " + name;
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=";
        std::visit([&line](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) line += v;
            else line += engine::Json(v).dump();
        }, value);
    }
    engine::Log::info(kTag, line);
    platform::services().analytics->logEvent(name, parameters);
}

void EventLoggingController::MinigameProgress(const std::string& status, const std::string& minigameName) {
    LevelOrder* order = LevelOrder::instance.get();
    LevelManager* manager = LevelManager::instance.get();
    if (manager && manager->singleLevel && manager->singleLevel->levelName.size() > 5)
        lastMinigameLevelName_ = manager->singleLevel->levelName.substr(5);
    LogEvent("gp_minigame_progress", {{"minigame_name", minigameName},
                                      {"status", status},
                                      {"level_index", std::to_string(order ? order->GetCurrentLevelIndex() + 1 : 0)},
                                      {"level_name", lastMinigameLevelName_}});
}

void EventLoggingController::LogFtuEvent(const std::string& step) {
    engine::SettingsStore& store = settingsStore();
    const std::string key = "ftu_eventPrefStep_" + step;
    if (store.hasKey(key)) return;
    store.setInt(key, 1);
    LogEvent("ftue", {{"step", step}});
}

namespace {
std::string startedLevelNumber() {
    const LevelOrder* order = LevelOrder::instance.get();
    char text[16];
    std::snprintf(text, sizeof text, "%03d", order ? order->startedLevelIndex + 1 : 0);
    return text;
}
} // namespace

void EventLoggingController::LogujStorySkipLevels(const std::string& step) {
    LogEvent("gameplay_story_skip", {{"story_skip", step}, {"level_index", startedLevelNumber()}});
}

void EventLoggingController::LogEventEvidenceBtnCl(const std::string& placement) {
    LogEvent("evidence_btn_cl", {{"events_placement", placement}, {"level_index", startedLevelNumber()}});
}

void EventLoggingController::LogEventWithParametersForFirebaseNeededForCampaigns(
    const std::string& valueMicros, const std::string&, const std::string&, const std::string& adUnitId,
    const std::string&, const std::string& adFormat, const std::string& adPlacement) {
    const LevelManager* manager = LevelManager::instance.get();
    const std::string name = manager && manager->singleLevel && manager->singleLevel->levelName.size() > 5
                                 ? manager->singleLevel->levelName.substr(5)
                                 : std::string();
    const std::string index = startedLevelNumber();
    LogEvent("paid_ad_impression", {{"ad_format", adFormat},
                                    {"ad_unit_id", adUnitId},
                                    {"ad_placement", adPlacement},
                                    {"level_index", index},
                                    {"level_name", name},
                                    {"value", valueMicros},
                                    {"inapp_full", index + "*" + name + "*" + adPlacement}});
}

void EventLoggingController::LogAdImpressionRevenue(double revenue, const std::string& adSource,
                                                    const std::string& adFormat, const std::string& adUnitName,
                                                    const std::string& precisionType) {
    LogEvent("Ad_Impression_Revenue", {{"value", revenue},
                                       {"currency", std::string("USD")},
                                       {"ad_platform", std::string("AdMob")},
                                       {"ad_source", adSource},
                                       {"ad_format", adFormat},
                                       {"ad_unit_name", adUnitName},
                                       {"precisionType", precisionType}});
}

void EventLoggingController::LogTotalAdsRevenue(double accumulated, const std::string& eventName) {
    LogEvent(eventName, {{"value", accumulated}, {"currency", std::string("USD")}});
}

} // namespace game
