#pragma once
// Sliders: a pressed piece follows the pointer (its start position plus the
// pointer's world movement through the room camera), clamped to its own box
// around this controller's position; z is not clamped. Letting go of a piece
// that is not a main piece runs the check: solved when every piece of
// `allSliders` is on target (its x relative to its parent within 0.3 of
// `targetX`). A skip finishes with the pieces where they are. No sound, no
// reaction, no block of the back button. Empty or missing pieces, boxes
// whose limits cross, and targets a piece cannot reach in either layout are
// reported at wake.

#include "game/puzzles/boxsliders/Room_S2_SlidersMainPiece.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class Room_S2_SlidersController : public OnceFinishedController {
public:
    // A little over 0.3, so that a piece let go exactly 0.3 away counts.
    static constexpr float kTolerance = 0.3f + 1e-5f;
    static constexpr float kFourThreeScale = 0.75f;

    Room_S2_SlidersController() { actualMiniGameID = "Room_S2_SlidersController"; }

    engine::Vec3 tempStartPosition{};
    engine::Vec2 dragStartPosition{};
    engine::Vec3 clampedPostion{};
    engine::Handle<Room_S2_SlidersMainPiece> tempPiece;
    std::vector<engine::Handle<Room_S2_SlidersMainPiece>> allSliders;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void CheckFinish();
    // `wanted` held in the piece's box at the layout scale `s`.
    engine::Vec3 Clamp(const Room_S2_SlidersMainPiece& piece, engine::Vec3 wanted, float s) const;
    // 0.75 in the 4:3 layout, else 1.
    static float LayoutScale();
};

} // namespace game
