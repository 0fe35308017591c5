#pragma once
// The ball box: balls are dragged between the positions of groups until
// every group but the last (the spare) holds balls of its own index. A
// pressed ball follows the pointer inside the drag box around the
// controller (PieceDrag, in world space); at a release that is no click the
// first collider of `mask` within 0.5 of the ball other than its own
// decides: a group that is not full takes it into its first empty position,
// anything else sends it back to the position it came from; then the
// finish test runs and "pieceRelease" fires. A click puts the ball back
// where it lay and does nothing more. A group raising its checkFinishEvent
// runs the finish test too. A skip finishes without moving the balls.
// Data whose balls cannot fill the groups (too few balls of an index, no
// group, a group no drop finds) is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/PieceDrag.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BallGroup;
class BallPiece;

class BallBoxMinigame : public OnceFinishedController {
public:
    BallBoxMinigame() { actualMiniGameID = "BallBoxMinigame"; }

    uint32_t mask = 0xffffffffu;
    std::vector<engine::Handle<BallGroup>> grupe; // the last is the spare
    float dropRadius = 0.5f;
    int heldOrder = 3;
    int restOrder = 1;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void CheckFinish();
    std::string Unsolvable() const override;

private:
    void CheckOnRelease(BallPiece& ball);
    void PutBack(BallPiece& ball, engine::Vec3 local);

    engine::Handle<BallPiece> held_;
    engine::Handle<engine::GameObject> lastParent_;
    engine::Vec3 startLocal_{};
    PieceDrag drag_;
    bool subscribed_ = false;
};

} // namespace game
