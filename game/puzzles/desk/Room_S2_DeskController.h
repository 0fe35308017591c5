#pragma once
// Desk buttons: exactly one button is active. A press on a button makes it
// the active one: for every index i from 0 upwards it fires
// "DeskButtonPressed_<i>_active" for the pressed button and
// "DeskButtonPressed_<i>_disable" for the others, and shows entry i's
// `toTurnOn` objects for the pressed button while hiding the others'. A
// press on the active button repeats all of it. The desk has no solved
// state; a skip finishes it. No sound. Buttons whose `ID` is not their index
// in `allButtons` (missing, out of range or shared) are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/desk/DeskButtons.h"
#include "game/puzzles/desk/Room_S2_DeskButton.h"

#include <string>
#include <vector>

namespace game {

class Room_S2_DeskController : public OnceFinishedController {
public:
    Room_S2_DeskController() { actualMiniGameID = "Room_S2_DeskController"; }

    engine::Handle<Room_S2_DeskButton> tempPiece;
    std::vector<DeskButtons> allButtons;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void awake() override;
    // Why the buttons do not match `allButtons`; empty when they do.
    std::string BadButtons() const;

    // Makes button `id` the active one, as a press on it does.
    void SetActiveButton(int id);
    static std::string ReactionOf(int index, bool active);
};

} // namespace game
