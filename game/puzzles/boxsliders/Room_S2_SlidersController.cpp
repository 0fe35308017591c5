/*
 * Drags one piece at a time inside a box around the controller and tests for the finish when a
 * piece is let go. The press stores the piece and both starting points, and each hold computes the
 * position afresh from them through Clamp. The data check sends the ends of each box through the
 * same Clamp, so it judges a target by the limits that bind a drag.
 */
#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>

namespace game {

float Room_S2_SlidersController::LayoutScale() {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    return zones && zones->isFourThree() ? kFourThreeScale : 1.0f;
}

// The minimum limits are distances to the left and downwards, so they are subtracted. With the
// centre at x 10, limits 2 and 3 and a scale of 1, x stays within 8 to 13 and a wanted 15 becomes
// 13. The z value passes through unchanged.
engine::Vec3 Room_S2_SlidersController::Clamp(const Room_S2_SlidersMainPiece& piece, engine::Vec3 wanted, float s) const {
    const engine::Vec3 c = transform().position();
    // a box whose limits cross holds the piece at its lower edge
    const float xLow = c.x - piece.clampXMin * s, yLow = c.y - piece.clampYMin * s;
    // std::clamp requires its low bound not to exceed the high one, which the std::max ensures.
    wanted.x = std::clamp(wanted.x, xLow, std::max(xLow, c.x + piece.clampXMax * s));
    wanted.y = std::clamp(wanted.y, yLow, std::max(yLow, c.y + piece.clampYMax * s));
    return wanted;
}

void Room_S2_SlidersController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    dragStartPosition = screenPos;
    engine::GameObject* o = hit.gameObject();
    tempPiece = o ? o->getComponent<Room_S2_SlidersMainPiece>() : nullptr;
    if (const Room_S2_SlidersMainPiece* piece = tempPiece.get()) tempStartPosition = piece->transform().position();
}

void Room_S2_SlidersController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    Room_S2_SlidersMainPiece* piece = tempPiece.get();
    if (!piece) return;
    // Measured from the press and not from the last hold, so a piece pulled past its limit starts
    // back only when the pointer returns to where the limit was met.
    const engine::Vec3 delta = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition);
    clampedPostion = Clamp(*piece, tempStartPosition + delta, LayoutScale());
    piece->transform().setPosition(clampedPostion);
}

void Room_S2_SlidersController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Letting go of a main piece runs no test, even if that move brought the last slider onto its
    // target.
    if (const Room_S2_SlidersMainPiece* piece = tempPiece.get(); piece && !piece->mainPiece) CheckFinish();
}

void Room_S2_SlidersController::CheckFinish() {
    // Without sliders there is nothing to be on target, so an empty list does not finish.
    if (allSliders.empty()) return;
    if (puzzle::every(allSliders, [](const Room_S2_SlidersMainPiece& p) { return p.OnTarget(); })) Finish();
}

void Room_S2_SlidersController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_S2_SlidersController::Unsolvable() const {
    if (allSliders.empty()) return "it has no sliders";
    bool anyChecks = false;
    for (size_t k = 0; k < allSliders.size(); ++k) {
        const Room_S2_SlidersMainPiece* piece = allSliders[k].get();
        if (!piece) return "slider " + std::to_string(k) + " is missing";
        const std::string name = piece->gameObject()->name();
        // The sum is the width of the box before scaling. Limits of -2 and 1 put the left edge at
        // +2 and the right at +1, a width of -1.
        if (piece->clampXMin + piece->clampXMax < 0 || piece->clampYMin + piece->clampYMax < 0)
            return name + "'s limits cross";
        // Has to come before the skip below, so that a piece on a moving parent still counts as
        // one whose release checks.
        anyChecks = anyChecks || !piece->mainPiece;
        // a piece on a moving parent reaches other places as its parent moves
        const engine::Transform* parent = piece->transform().parent();
        if (parent && parent->gameObject()->getComponent<Room_S2_SlidersMainPiece>()) continue;
        // Both layouts are tested whatever screen is in use, so the result does not depend on the
        // device.
        for (const float s : {1.0f, kFourThreeScale}) {
            const engine::Vec3 at = piece->transform().position();
            const engine::Vec3 c = transform().position();
            const float xs[] = {c.x - piece->clampXMin * s, c.x + piece->clampXMax * s};
            float low = 0, high = 0;
            for (int end = 0; end < 2; ++end) {
                const engine::Vec3 world = Clamp(*piece, {xs[end], at.y, at.z}, s);
                // The target is compared in the parent's space. A mirrored parent swaps the two
                // ends, which is why low and high are sorted out with min and max.
                const float x = parent ? parent->inverseTransformPoint(world).x : world.x;
                low = end == 0 ? x : std::min(low, x);
                high = end == 0 ? x : std::max(high, x);
            }
            if (piece->targetX < low - kTolerance || piece->targetX > high + kTolerance)
                return name + "'s target x " + std::to_string(piece->targetX) + " lies outside its reach " +
                       std::to_string(low) + " to " + std::to_string(high) +
                       (s == 1.0f ? std::string() : std::string(" in the 4:3 layout"));
        }
    }
    if (!anyChecks) return "every slider is a main piece, so no release checks";
    return {};
}

} // namespace game
