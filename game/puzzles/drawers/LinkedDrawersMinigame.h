#pragma once
// Linked drawers: a tap on a drawer flips it and the drawer it is linked to
// and fires "DrawerClickMG"; when no drawer of `allDrawers` is open after a
// tap, their colliders are turned off and the puzzle finishes. A skip
// finishes the same way, the pictures as they are. Data with no drawers, or
// whose drawers cannot all be closed by tapping them, is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drawers/LinkedDrawer.h"

#include <string>
#include <vector>

namespace game {

class LinkedDrawersMinigame : public OnceFinishedController {
public:
    LinkedDrawersMinigame() { actualMiniGameID = "LinkedDrawersMinigame"; }

    std::vector<engine::Handle<LinkedDrawer>> allDrawers;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;
};

} // namespace game
