#pragma once
// A clue device dragged over the scene: a press on an object carrying
// DragLens takes it (firing `pressReaction`), and each hold moves it by the
// finger's world movement since the press, x within ±`maxX` and y within
// ±`maxY` of this controller's position (both × 0.75 on a 4:3 screen), z
// kept. With `zoomedInObject` set, that picture then takes the world
// position -(lens position) × `zoomedInObjectMoveFactor`. A release leaves
// the lens where it is, and it stays taken until the next press. It never
// finishes. A drag area of zero width or height (the lens pinned) is
// reported at wake.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/minigame/MiniGameInputController.h"

#include <string>

namespace game {

class DragLens;

class DragLensClue : public MiniGameInputController {
public:
    DragLensClue() { actualMiniGameID = "DragLensClue"; }

    float maxX = 0;
    float maxY = 0;
    std::string pressReaction;
    engine::Handle<engine::GameObject> zoomedInObject;
    float zoomedInObjectMoveFactor = 0.75f;

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    DragLens* taken() const { return tempPiece_.get(); }

private:
    engine::Handle<DragLens> tempPiece_;
    engine::Vec3 tempStartPosition_{};
    engine::Vec2 dragStartPosition_{};
};

} // namespace game
