#pragma once
// Magnet safe: the finger drags a `Room_R5_SafePiece` (the magnet among them)
// within `xValue` by `yValue` of the controller (x 0.75 on 4:3 screens), the
// back button held under "press" while it is held. Every frame each needle of
// `rotatePieces` turns its x axis to the magnet and casts a ray that way of
// `rotateRayLength` against `rotateRayMask`; its light of
// `rotatePieceLights` shows whether it hit. A needle missing, on the magnet
// or missing its target breaks the run; once every ray has hit for
// `allHitHoldDuration` seconds without a break, the stage's lamp lights and
// the next stage's find piece alone shows (the run's time is kept), and after
// the last stage the safe finishes. A skip finishes; no sound, no reaction.
// At wake it reports a missing magnet, needles or stages, lamps short of the
// stages, and find pieces that no drag and ray can reach: outside the drag
// area, without a collider on the mask, or beyond a needle's ray.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/magnetsafe/Room_R5_SafePiece.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Room_R5_SafeController : public OnceFinishedController {
public:
    static constexpr float kFourThreeScale = 0.75f;

    Room_R5_SafeController() { actualMiniGameID = "Room_R5_SafeController"; }

    engine::Vec3 tempStartPosition{};
    engine::Vec2 dragStartPosition{};
    engine::Vec3 clampedPostion{};
    bool allConnectedTriggered = false;
    float allHitTimer = 0;
    float allHitHoldDuration = 1;
    engine::Handle<Room_R5_SafePiece> magnet;
    float xValue = 0;
    float yValue = 0;
    std::vector<engine::Handle<engine::GameObject>> rotatePieces;
    std::vector<engine::Handle<engine::GameObject>> rotatePieceLights;
    uint32_t rotateRayMask = 0xffffffffu;
    float rotateRayLength = 10;
    std::vector<engine::Handle<engine::GameObject>> findPieces;
    std::vector<engine::Handle<engine::GameObject>> findPiecesLights;
    int currentFindPiece = 0;

    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // One frame's check of the needles' rays, `dt` seconds long.
    void CheckRays(float dt);
    void AllConnected();
    const Room_R5_SafePiece* held() const { return tempSafePiece_.get(); }

private:
    // Whether the needle turned at the magnet at `m` hits something.
    bool NeedleHits(engine::GameObject& needle, engine::Vec3 m) const;

    engine::Handle<Room_R5_SafePiece> tempSafePiece_;
};

} // namespace game
