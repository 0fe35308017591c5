#pragma once
// Room G5's candlestick: a candle dragged (PieceDrag, world z 0) that comes
// within 0.9 (x and y) of another while no candle glides changes slots with
// it (their `currentPos` values), and the other glides at once to the slot
// the dragged one held; let go, the dragged candle glides to the slot it now
// owns. Glides take 0.15 s, eased by `easeType`, to the x and y of the
// slot's local position in `allPos` ("returnSveca" held); no drag starts
// while the dragged candle's glide runs. The puzzle is judged when a glide
// ends and no block is held: solved when every candle stands on its
// `finalPos`; the finish turns the candles' colliders off. "piecePress" and
// "pieceRelease" fire at the press and the release. A skip hides
// `normalObj`, shows `skipObj` and finishes. Glides cut short by the
// close-up shutting end on their slots, and no block stays held.
//
// Reported at wake with the room object: a slot index no slot has, two
// candles on one slot or owning one slot, and an easing id that is no curve.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/roomG/Room_G5_Candle.h"

#include <string>
#include <vector>

namespace game {

class Room_G5_CandlesMinigame : public OnceFinishedController {
public:
    Room_G5_CandlesMinigame() { actualMiniGameID = "Room_G5_CandlesMinigame"; }

    static constexpr float kSwapReach = 0.9f;
    static constexpr float kGlideSeconds = 0.15f;

    int easeType = 0;
    std::vector<engine::Handle<Room_G5_Candle>> sveSvece;
    std::vector<engine::Handle<engine::GameObject>> allPos;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    int heldOrder = 140;
    int restOrder = 136;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    // A glide runs (no exchange happens meanwhile).
    bool moving() const { return glides_ > 0; }
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    engine::RoutineHandle returnSveca(Room_G5_Candle& candle);
    engine::Routine glide(engine::Handle<Room_G5_Candle> candle);
    engine::Vec3 SlotOf(const Room_G5_Candle& candle) const;
    void PlaceOnSlots();

    HeldPiece<Room_G5_Candle> held_;
    engine::RoutineHandle tempCor_; // the dragged candle's glide
    std::vector<engine::RoutineHandle> glideRoutines_;
    int glides_ = 0;
    bool recheck_ = false;
};

} // namespace game
