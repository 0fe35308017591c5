#pragma once
// Room A1's button panel: the player clicks the panel's buttons (children
// with colliders) in the order of `order`, by object name. A wrong button
// starts the entry over; the full order solves the panel, which finishes the
// mini-game. A skip solves it at once.

#include "game/level/minigame/MiniGameInputController.h"

#include <string>
#include <vector>

namespace game {

class Room_A1_ButtonOrder : public MiniGameInputController {
public:
    Room_A1_ButtonOrder() { actualMiniGameID = "Room_A1_ButtonOrder"; }

    std::vector<std::string> order; // button object names in the solving order
    int entered = 0;                // buttons right so far
    bool solved = false;

    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

private:
    void Solve();
};

} // namespace game
