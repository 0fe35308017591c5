#pragma once
// The air-conditioner remote: a two-digit temperature raised and lowered by
// two buttons within [`minNum`, `maxNum`] and confirmed by a third. The
// wanted temperature finishes; any other falls back to `resetNum` (17). A
// pressed button shows its pressed picture and holds the block "press"
// until the release, which acts on it wherever it lands; "pieceRelease"
// fires at every release. A skip finishes without touching the display.
// Limits that shut out the wanted temperature, or displays without the ten
// digit pictures, are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomI/Room_I5_RemoteButton.h"
#include "game/puzzles/roomI/Room_I5_RemoteDigit.h"

#include <string>
#include <vector>

namespace game {

class Room_I5_RemoteMinigame : public OnceFinishedController {
public:
    Room_I5_RemoteMinigame() { actualMiniGameID = "Room_I5_RemoteMinigame"; }

    engine::Handle<engine::GameObject> increaseNum;
    engine::Handle<engine::GameObject> decreaseNum;
    engine::Handle<engine::GameObject> confirmNum;
    int wantedNum = 0;
    int currentNum = 17;
    int minNum = 16;
    int maxNum = 30;
    int resetNum = 17;
    std::vector<engine::Handle<Room_I5_RemoteDigit>> displayPieces; // tens, then units
    std::string releaseReaction = "pieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void SetDisplayText(int num);
    void CheckFinish();
    void Reset();
    int confirmedNumber() const { return confirmedNumber_; }
    std::string Unsolvable() const override;

private:
    engine::Handle<Room_I5_RemoteButton> tempPiece_;
    int confirmedNumber_ = 0;
};

} // namespace game
