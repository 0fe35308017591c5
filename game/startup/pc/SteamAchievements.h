#pragma once
// The desktop edition's achievements, counted in the settings store: one
// integer key per achievement id holds its count, and the ids still to be
// reported are kept under "PendingAchievements", joined by ",". At start it
// reads the pending ids and each object's count. Unlock, reset and retry of
// the pending ids have no service to talk to on this build and do nothing.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class SteamAchievements : public engine::Behaviour {
public:
    struct AchievementObject {
        std::string achievementID;
        int numberToActivate = 1;
        int currentNumber = 0;
    };

    static constexpr const char* kPendingKey = "PendingAchievements";

    static inline engine::Handle<SteamAchievements>& instance = startupStatics.steamAchievements;

    std::vector<AchievementObject> achievementObjects;
    std::set<std::string> pendingAchievements;

    void awake() override;
    void start() override;

    void LoadPendingAchievements();
    void SavePendingAchievements();
    void RestartAchievementInfo();
    void IncrementAchievement(const std::string& name);
    void UnlockAchievement(const std::string&) {}
    void ResetAchievements() {}
    void RetryPendingAchievements() {}
};

} // namespace game
