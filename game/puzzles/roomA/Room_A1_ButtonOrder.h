#pragma once
// Room A1's button panel: the player clicks the panel's buttons (children
// with colliders) in the order of `order`, by object name. A wrong button
// starts the entry over; the full order solves the panel, which finishes the
// mini-game once (FinishMinigameOnce: a solve while the panel's mini-game is
// shut is held and told once it opens). A skip solves it at once. Reset
// starts the panel over, unsolved and with an empty entry.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include <string>
#include <vector>

namespace game {

class Room_A1_ButtonOrder : public MiniGameInputController {
public:
    Room_A1_ButtonOrder() { actualMiniGameID = "Room_A1_ButtonOrder"; }

    std::vector<std::string> order; // button object names in the solving order
    int entered = 0;                // buttons right so far

    void update() override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    bool solved() const { return finish_.solved(); }  // told or held; clicks are ignored
    bool finished() const { return finish_.done(); } // the hub was told
    void Reset();

private:
    void Solve();

    FinishMinigameOnce finish_;
};

} // namespace game
