/*
 * Keeps achievement counts and pending ids in the settings store with copies in memory. For counts
 * the store leads: IncrementAchievement writes there and RestartAchievementInfo copies the values
 * back into achievementObjects. The pending set works the other way round, reaching the store when
 * SavePendingAchievements is called.
 */
#include "game/startup/pc/SteamAchievements.h"

#include "game/EngineAccess.h"

#include <limits>

namespace game {

void SteamAchievements::awake() { instance = this; }

void SteamAchievements::start() {
    LoadPendingAchievements();
    RestartAchievementInfo();
}

void SteamAchievements::LoadPendingAchievements() {
    pendingAchievements.clear();
    const std::string joined = settingsStore().getString(kPendingKey);
    std::size_t from = 0;
    while (from <= joined.size() && !joined.empty()) {
        const std::size_t comma = joined.find(',', from);
        const std::string id = joined.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // Empty pieces are dropped, so "a,,b," yields a and b; after the last comma from equals
        // the size, which substr still accepts.
        if (!id.empty()) pendingAchievements.insert(id);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

void SteamAchievements::SavePendingAchievements() {
    std::string joined;
    for (const std::string& id : pendingAchievements) joined += (joined.empty() ? "" : ",") + id;
    engine::SettingsStore& store = settingsStore();
    store.setString(kPendingKey, joined);
    store.save();
}

void SteamAchievements::RestartAchievementInfo() {
    const engine::SettingsStore& store = settingsStore();
    for (AchievementObject& a : achievementObjects) a.currentNumber = store.getInt(a.achievementID, 0);
}

void SteamAchievements::IncrementAchievement(const std::string& name) {
    engine::SettingsStore& store = settingsStore();
    const int count = store.getInt(name, 0);
    // The count stays at the largest int, since adding one more would overflow.
    store.setInt(name, count == std::numeric_limits<int>::max() ? count : count + 1);
    RestartAchievementInfo();
}

} // namespace game
