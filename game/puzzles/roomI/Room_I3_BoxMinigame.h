#pragma once
// The box of Room I3: pieces stand in a row of places (`pozicije`, place 0
// first). A counted tap on a piece sends it to place 0 in
// `translateDurationTime` (a pop to 1.5 times its size over the first tenth,
// then the travel back to size 1), and in the second half of that time the
// pieces before it in the row move one place on, keeping their order. The
// next tap is taken 0.2 s after the tapped piece lands (block "press" until
// then). "piecePress" fires at a press on a piece, "pieceRelease" at every
// release after one, and the solve test (every piece on its `finalID`) runs
// at every such release and at the end of each move. A skip finishes and
// moves nothing. A move cut short by the close-up shutting ends at once in
// its final order. Wanted places that are no order of the row, or fewer
// places than pieces, are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomI/Room_I3_BoxPiece.h"

#include <string>
#include <vector>

namespace game {

class Room_I3_BoxMinigame : public OnceFinishedController {
public:
    Room_I3_BoxMinigame() { actualMiniGameID = "Room_I3_BoxMinigame"; }

    static constexpr float kSettleSeconds = 0.2f;
    static constexpr int kMovingOrder = 5;
    static constexpr int kRestOrder = 4;

    std::vector<engine::Handle<Room_I3_BoxPiece>> allObjects; // in the order of their start places
    std::vector<engine::Handle<engine::GameObject>> pozicije;
    float translateDurationTime = 1.0f;

    void start() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool canClick() const { return canClick_; }
    // The pieces in place order.
    const std::vector<engine::Handle<Room_I3_BoxPiece>>& row() const { return tempLista_; }
    std::string Unsolvable() const override;

private:
    engine::Routine TranslatePressedPiece(engine::Handle<Room_I3_BoxPiece> piece, float duration);
    engine::Routine TranslateRestPieces(float duration);
    engine::Vec3 Place(size_t index, const Room_I3_BoxPiece& piece) const;
    void Land(Room_I3_BoxPiece& piece);
    void ShiftRest();

    std::vector<engine::Handle<Room_I3_BoxPiece>> tempLista_;
    engine::Handle<Room_I3_BoxPiece> tempPiece_;
    engine::Handle<Room_I3_BoxPiece> moving_;
    engine::RoutineHandle pressedCor_, restCor_;
    bool canClick_ = false;
    bool shifted_ = false;
    bool recheck_ = false;
};

} // namespace game
