/*
 * Gives the analytics hub two functions, one that builds a fresh snapshot of the loaded level and
 * the level order at each call, and one that returns the level-started event by reference, so that
 * listeners join the same event LevelManager raises.
 */
#include "game/level/LevelAnalyticsSource.h"

#include "game/analytics/AnalyticsSources.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelStatics.h"
#include "game/level/SingleLevel.h"

namespace game {

namespace {

AnalyticsLevel currentAnalyticsLevel() {
    AnalyticsLevel out;
    const LevelManager* manager = LevelManager::instance.get();
    const SingleLevel* level = manager && manager->singleLevel ? manager->singleLevel.get() : nullptr;
    if (level) {
        out.loaded = true;
        out.levelName = level->levelName;
    }
    if (const LevelOrder* order = LevelOrder::instance.get()) {
        out.hasOrder = true;
        out.orderName = order->levelOrderName;
        out.startedIndex = order->startedLevelIndex;
        // level may be null here: the order is reported even while no level is loaded.
        out.eventIndex = order->GetCurrentLevelIndexNew(level);
    }
    return out;
}

engine::Event<>& levelStartedEvent() { return levelStatics.levelStarted; }

} // namespace

void registerLevelAnalyticsSource() { AnalyticsSources::setLevel(currentAnalyticsLevel, levelStartedEvent); }

} // namespace game
