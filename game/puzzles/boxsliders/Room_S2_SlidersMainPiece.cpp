/*
 * Measures a slider against its goal in its parent's space, so moving the parent as a whole leaves
 * the verdict unchanged.
 */
#include "game/puzzles/boxsliders/Room_S2_SlidersMainPiece.h"

#include "engine/core/Transform.h"
#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"

#include <cmath>

namespace game {

float Room_S2_SlidersMainPiece::LocalX() const { return transform().localPosition().x; }

bool Room_S2_SlidersMainPiece::OnTarget() const {
    return std::abs(LocalX() - targetX) <= Room_S2_SlidersController::kTolerance;
}

} // namespace game
