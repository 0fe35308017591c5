#pragma once
// The live-event leaderboard inside the level-done dialog. It shows a
// loader until the table holds the local player, checking again every
// 0.2 s while it is shown ("DatabaseNotAvailableTryAgain"), and never plays
// the climb. Closing a finished event hands the player's place to the
// controller and opens the reward dialog, as the leaderboard dialog does.

#include "game/liveops/board/LiveOpsLeaderBoardBase.h"

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class LiveOpsLeaderBoardLevelDone : public LiveOpsLeaderBoardBase {
public:
    static constexpr const char* kRetryRoutine = "DatabaseNotAvailableTryAgain";
    static constexpr int kRowsInView = 5;
    static constexpr float kTopOffset = 8;

    float fieldSize = 160; // the height of a row with its spacer
    engine::Handle<engine::GameObject> timerHolder;
    engine::Handle<engine::GameObject> loader;
    bool newEventFirstOpen = false;

    void onEnable() override;
    void onDisable() override;

    void SetupFinishedLeaderboard() override;
    void CloseButton() override;
    void ActivateTimerHolder(bool shown);

protected:
    bool& firstOpen() override { return newEventFirstOpen; }
    float scrollY(std::size_t i, std::size_t n) const override;
    void afterFill() override;
    void onBackPressed() override;

private:
    engine::Routine DatabaseNotAvailableTryAgain();
};

} // namespace game
