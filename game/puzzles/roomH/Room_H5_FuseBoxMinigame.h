#pragma once
// The fuse box: terminals in pairs of three wire colours. A tap (a click
// release) on a terminal selects it and shows its highlight; a tap on
// another terminal of the same colour connects that wire (its connected
// picture shown, its loose one hidden, every terminal of the colour taken
// away); any second tap clears the selection. With all three wires
// connected the box finishes. "PieceRelease" fires after each tap. A skip
// hides `normalObj`, shows `skipObj` and finishes. Data in which a colour has
// fewer than two terminals, or a wire lacks its connected picture, is
// reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomH/Room_H5_FuseTerminal.h"

#include <string>
#include <vector>

namespace game {

class Room_H5_FuseBoxMinigame : public OnceFinishedController {
public:
    Room_H5_FuseBoxMinigame() { actualMiniGameID = "Room_H5_FuseBoxMinigame"; }

    static constexpr int kColours = 3;

    std::vector<engine::Handle<Room_H5_FuseTerminal>> allPieces;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    engine::Handle<engine::GameObject> redWireUnconect;
    engine::Handle<engine::GameObject> redWireConect;
    engine::Handle<engine::GameObject> greenWireUnconect;
    engine::Handle<engine::GameObject> greenWireConect;
    engine::Handle<engine::GameObject> blueWireUnconect;
    engine::Handle<engine::GameObject> blueWireConect;
    std::string releaseReaction = "PieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    // Takes the terminals of colour `colour` out of the box.
    void DisableColidersOnConnectedWires(int colour);
    void CheckFinish(Room_H5_FuseTerminal& tapped);
    int selectedColour() const { return tempID_; }
    std::string Unsolvable() const override;

private:
    struct Wire {
        engine::GameObject* loose;
        engine::GameObject* connected;
    };
    Wire WireOf(int colour) const;

    engine::Handle<Room_H5_FuseTerminal> tempPiece_;
    engine::Handle<Room_H5_FuseTerminal> oldTempPiece_;
    int tempID_ = 0;
};

} // namespace game
