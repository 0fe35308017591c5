#pragma once
// The desktop leaderboard dialog. At start, when the slot holder has no
// children, it makes 101 rows from the slot template under the holder at the
// template's position, the first marked as the player's own. While enabled it
// follows the input hub's bumpers and sticks; a stick's vertical movement
// scrolls by moveSens of the scroll range per event, kept within 0..1.
// Refreshing, paging and the arrows have no leaderboard service behind them
// on this build and do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class Button;
class ScrollRect;
}

namespace game {

class LeaderboardSlot;

class LeaderboardController : public engine::Behaviour {
public:
    static constexpr int kSlotCount = 101;

    engine::Handle<engine::GameObject> leaderboardSlotTemplate;
    engine::Handle<engine::GameObject> leaderboardSlotHolder;
    std::vector<engine::Handle<LeaderboardSlot>> leaderboardSlots;
    engine::Handle<engine::Button> leftArrow;
    engine::Handle<engine::Button> rightArrow;
    engine::Handle<engine::ScrollRect> scrollRect;
    float moveSens = 0.004f;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override {}

    void MoveScroll(engine::Vec2 stick);
    void SpawnSlots();
    void CheckRefresh();
    void RefreshLeaderboard() {}
    void CheckArrows() {}
    void LeftBumper(bool) {}
    void RightBumper(bool) {}
    void PreviousLeaderboard() {}
    void NextLeaderboard() {}

private:
    bool listening_ = false;
};

} // namespace game
