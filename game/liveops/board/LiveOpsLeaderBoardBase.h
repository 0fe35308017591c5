#pragma once
// What the leaderboard dialog and the level-done panel share: the loaded
// table sorted (more points first, the local player first on a tie) with
// each player id once, a fixed column of rows (`playersHolderWorld`: a
// spacer before each row and one after the last, so row i is child 2i + 1),
// the local player marked and scrolled to, the time left, and on closing a
// finished event the player's place handed to the controller and the
// reward dialog opened. Rows beyond the column's last are not shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/liveops/LeaderboardPeopleSO.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class UiText;
} // namespace engine

namespace game {

class LeaderboardEmptyField;
class PlayerFieldLeaderBoard;

class LiveOpsLeaderBoardBase : public engine::Behaviour {
public:
    engine::Handle<engine::RectTransform> playersHolderWorld;
    engine::Handle<engine::UiText> timertext;
    engine::Handle<engine::RectTransform> meTransform;
    std::vector<LeaderboardPerson> newList;

    // "02d07h" from a day on, "02h01m" from an hour on, else "00m45s".
    static std::string FormatTimerDaysHourMinSec(int seconds);
    // Network reachable and the loaded table holds the local player.
    static bool CheckIfPlayerIsInDatabse();
    // The loaded table holds the local player.
    static bool tableHoldsPlayer();
    // The backend's loaded table; null without a backend.
    static std::vector<LeaderboardPerson>* loadedTable();

    void awake() override;
    void onDestroy() override;

    virtual void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);
    void ShowAllPlayers();
    void MarkMeInLeaderBoard();
    virtual void SetupFinishedLeaderboard() = 0;
    void LiveOpsFinishedEvent() { SetupFinishedLeaderboard(); }
    virtual void CloseButton() = 0;
    void InfoButtonClicked() {}
    virtual void ResetAllFields();
    void UnMarkAllPlayers();

    // Row i of the column and spacer k (child k); null when there is none.
    PlayerFieldLeaderBoard* rowAt(std::size_t i) const;
    LeaderboardEmptyField* spacerAt(std::size_t k) const;

protected:
    // The first view of a new table (the climb); the panel never has one.
    virtual bool& firstOpen() = 0;
    // Sets up the climb of the local player at index i; false when there is none.
    virtual bool setUpClimb(std::size_t /*i*/, const LeaderboardPerson& /*me*/) { return false; }
    // The column's anchored height that shows the player at index i of n.
    virtual float scrollY(std::size_t i, std::size_t n) const = 0;
    virtual void startClimb(std::size_t /*i*/, std::size_t /*n*/) {}
    virtual void afterFill() {}
    // The timer holder: the timer text's parent.
    engine::GameObject* timerHolderObject() const;
    // The reward hand-over of a finished event and the reward dialog.
    void handOverPlace();
    void holdHintsAndBack();
    void releaseHintsAndBack();
    virtual void onBackPressed() = 0;

private:
    bool timerListening_ = false;
    bool backListening_ = false;
    bool hintHeld_ = false;
};

} // namespace game
