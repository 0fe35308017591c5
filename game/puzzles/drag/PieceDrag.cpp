/*
 * Turns pointer movement since the press into a piece position, always measured from the stored
 * start rather than the last frame, so clamping never builds up an error.
 */
#include "game/puzzles/drag/PieceDrag.h"

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>

namespace game {

void PieceDrag::begin(engine::Vec3 piecePosition, engine::Vec2 screenPos) {
    start_ = piecePosition;
    pointer_ = screenPos;
}

engine::Vec3 PieceDrag::follow(engine::Vec2 screenPos, engine::Vec3 centre) const {
    const engine::Vec3 now = puzzle::screenToWorld(screenPos);
    const engine::Vec3 then = puzzle::screenToWorld(pointer_);
    const engine::Vec2 half = halfSize();
    engine::Vec3 p = start_;
    // With the centre at 0, a start of 5 and a movement of 3, x would be 8 and is held at 6.
    p.x = std::clamp(start_.x + (now.x - then.x), centre.x - half.x, centre.x + half.x);
    p.y = std::clamp(start_.y + (now.y - then.y), centre.y - half.y, centre.y + half.y);
    return p;
}

engine::Vec2 PieceDrag::halfSize() {
    const ZoomZoneController* zoom = ZoomZoneController::instance.get();
    if (zoom && zoom->isFourThree()) return {4.5f, 3.75f};
    return {6.0f, 5.0f};
}

} // namespace game
