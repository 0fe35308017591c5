#pragma once
// The desktop highscore panel. Enabled, or asked for the global list, it
// hides its content and player stats and shows the loading object;
// StopLoading hides that again. The local and friends lists have no
// leaderboard service behind them on this build and do nothing.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class SteamLeaderboardSlotScript;

class SteamHighscoreUIScript : public engine::Behaviour {
public:
    static inline engine::Handle<SteamHighscoreUIScript>& instance = startupStatics.steamHighscoreUIScript;

    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::GameObject> playerStats;
    std::vector<engine::Handle<SteamLeaderboardSlotScript>> slots;
    int highscoreId = 0; // the data's "id" (Object::id names the object)

    void awake() override;
    void onEnable() override;

    void BtnBeginFillLeaderboardGlobal();
    void StopLoading();
    void BtnBeginFillLeaderboardLocal() {}
    void BtnBeginFillLeaderboardFriends() {}
};

} // namespace game
