/*
 * Drags a lens inside a box around the controller and, if a picture is set, shifts that picture
 * the opposite way. The press records the lens and both start points, which every later hold
 * measures from.
 */
#include "game/puzzles/clue/DragLensClue.h"

#include "engine/core/Transform.h"
#include "game/puzzles/clue/DragLens.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>

namespace game {

void DragLensClue::awake() {
    if (maxX <= 0 || maxY <= 0)
        puzzle::report(actualMiniGameID, gameObject(),
                       "its drag area is " + std::to_string(maxX) + " by " + std::to_string(maxY) +
                           ": the lens cannot move");
}

void DragLensClue::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    DragLens* lens = o ? o->getComponent<DragLens>() : nullptr;
    tempPiece_ = lens;
    if (!lens) return;
    tempStartPosition_ = lens->transform().position();
    dragStartPosition_ = screenPos;
    puzzle::fire(pressReaction);
}

void DragLensClue::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    DragLens* lens = tempPiece_.get();
    if (!lens) return;
    // Measuring from the press keeps the lens at the same distance from the finger, so it does not
    // jump to be centred under it.
    const engine::Vec3 moved = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition_);
    const ZoomZoneController* zoom = ZoomZoneController::instance.get();
    const float scale = zoom && zoom->isFourThree() ? 0.75f : 1.0f;
    const engine::Vec3 centre = transform().position();
    // The limit applies to the result, not the movement: with centre 0, `maxX` 4 and scale 0.75, a
    // start of 2 moved by 5 gives 7 and is held at 3.
    const float x = std::clamp(tempStartPosition_.x + moved.x, centre.x - maxX * scale, centre.x + maxX * scale);
    const float y = std::clamp(tempStartPosition_.y + moved.y, centre.y - maxY * scale, centre.y + maxY * scale);
    const engine::Vec3 at{x, y, lens->transform().position().z};
    lens->transform().setPosition(at);
    // With a factor of 0.75, a lens at (2, 1) puts the picture at (-1.5, -0.75).
    if (engine::GameObject* picture = zoomedInObject.get())
        picture->transform().setPosition(at * -zoomedInObjectMoveFactor);
}

} // namespace game
