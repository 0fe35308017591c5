#pragma once
// A timing game of dials turned one after another (the slot machine): a tap
// on the turning dial while its last per-frame angle lay in its window stops
// it and starts the next; stopping the last checks the finish. A tap outside
// the window puts every dial back to its start and only the first turns
// again, without a limit on tries. A tap on a dial that is not turning does
// nothing. The finish needs every dial in its window. A skip finishes
// without moving the dials. Data that cannot be solved (no dials, a dial
// that does not turn, a dial whose index is not its place) is reported at
// wake with the object's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/timing/TimingDial.h"

#include "engine/core/Handle.h"

#include <vector>

namespace game {

class TimingDials : public OnceFinishedController {
public:
    TimingDials() { actualMiniGameID = "TimingDials"; }

    std::vector<engine::Handle<TimingDial>> circles; // in turning order

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void CheckClicked(int index);
    void CheckFinish();
    void ResetMinigame();
    void StartMinigame();

    bool active() const { return active_; }

private:
    engine::Handle<TimingDial> circle_;
    bool active_ = false;
};

} // namespace game
