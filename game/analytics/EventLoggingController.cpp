#include "game/analytics/EventLoggingController.h"

#include "engine/log/Log.h"
#include "game/level/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"

namespace game {

namespace {
constexpr const char* kTag = "EventLoggingController";
}

void EventLoggingController::awake() { instance = this; }

void EventLoggingController::LogujFirebaseLevelCompleted(const LevelReport& r) {
    levelReports.push_back(r);
    engine::Log::info(kTag, "level report " + engine::enumName(r.levelStatus) + " " + r.levelName + " #" +
                                std::to_string(r.levelIndex) + " time " + std::to_string(static_cast<int>(r.timespent)));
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
    if (!Constants::firebaseLogEnabled) {
        queuedProperties[name] = value;
        return;
    }
    userProperties[name] = value;
    engine::Log::info(kTag, "user property " + name + " = " + value);
}

void EventLoggingController::LogEvent(const std::string& name,
                                      std::vector<std::pair<std::string, std::string>> parameters) {
    if (!Constants::firebaseLogEnabled) return;
    std::string line = "event " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    engine::Log::info(kTag, line);
    sentEvents.push_back({name, std::move(parameters)});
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

} // namespace game
