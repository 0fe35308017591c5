#pragma once
// The live-event leaderboard dialog (dialog 48). Opened while the event
// runs it shows the table when the player is in it (else it closes again);
// opened or told that the event finished it shows the finished view with
// the collect button and no timer. On a new table's first view a copy of
// the player's row climbs from at most three rows below to the player's
// place while the spacer gap moves with it; the rows below the player show
// their place one less until the climb ends and all are numbered again.
// Closing is ignored for the first second of real time; closing a finished
// event hands the player's place to the controller and opens the reward
// dialog.

#include "game/liveops/board/LiveOpsLeaderBoardBase.h"

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class DummyPlayerLeaderBoard;

class LiveOpsLeaderBoardDialog : public LiveOpsLeaderBoardBase {
public:
    static inline bool& openedFromLevelDone = liveOpsStatics.leaderboardOpenedFromLevelDone;
    static inline bool& newEventFirstOpen = liveOpsStatics.leaderboardNewEventFirstOpen;
    static constexpr float kRowPair = 160;   // the height of a row with its spacer
    static constexpr float kLastRowsY = 67;  // the column's offset when the player is among the last four
    static constexpr int kRowsInView = 4;
    static constexpr const char* kClimbRoutine = "ClimbRoutine";

    engine::Handle<engine::GameObject> collectRewardButton;
    engine::Handle<engine::GameObject> dummyPlayer;
    engine::Handle<engine::RectTransform> dummyList;
    engine::Handle<engine::GameObject> bubbleInfo;
    engine::Handle<LeaderboardEmptyField> emptyStart, emptyFinish;
    bool allowClose = true;
    bool animate = false;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void SetupFinishedLeaderboard() override;
    void CloseButton() override;
    void CollectRewardButtonClicked() { CloseButton(); }
    void ShowRewardInfo(int currentRank, engine::Vec2 bubblePosition);
    void ResetAllFields() override;
    void DummyFinishedAnimation();
    static void CopyRectTransformSize(const engine::RectTransform& from, engine::RectTransform& to);

protected:
    bool& firstOpen() override { return newEventFirstOpen; }
    bool setUpClimb(std::size_t i, const LeaderboardPerson& me) override;
    float scrollY(std::size_t i, std::size_t n) const override;
    void startClimb(std::size_t i, std::size_t n) override;
    void onBackPressed() override;

private:
    DummyPlayerLeaderBoard* dummy() const;
    engine::Routine ClimbRoutine();
    engine::Routine AllowCloseAfterASecond();
    engine::Routine StopScroll();
};

} // namespace game
