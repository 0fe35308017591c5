#pragma once
// Installs the level as the analytics hub reads it (AnalyticsSources): the
// loaded level and the level order's indexes, and the level-started event.

namespace game {

void registerLevelAnalyticsSource();

} // namespace game
