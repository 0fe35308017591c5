/*
 * Stores the local position to which StampSheet returns the stamp.
 */
#include "game/puzzles/stamps/StampPiece.h"

#include "engine/core/Transform.h"

namespace game {

void StampPiece::start() { startPos_ = transform().localPosition(); }

} // namespace game
