#pragma once
// Headphone cable: a tap on a plug selects it (replacing an earlier
// selection); a tap on the socket of the same number joins the pair: entry
// n of `allSlots` is set, the selection cleared, "HeadphonesSlot_<n>_done"
// fired and the finish checked. A socket of another number, a socket with
// no plug selected and a tap on empty space change nothing. Solved when
// every entry of `allSlots` is set; a skip finishes at once. No sound. A
// cable piece whose number is outside `allSlots` is ignored with a warning;
// open pairs that lack a plug or a socket are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/desk/Room_S2_HeadphoneCable.h"

#include <string>
#include <vector>

namespace game {

class Room_S2_HeadphonesController : public OnceFinishedController {
public:
    Room_S2_HeadphonesController() { actualMiniGameID = "Room_S2_HeadphonesController"; }

    std::vector<bool> allSlots;
    engine::Handle<Room_S2_HeadphoneCable> tempPiece;
    engine::Handle<Room_S2_HeadphoneCable> selected;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void CheckFinish();
    static std::string ReactionOf(int pair);
};

} // namespace game
