/*
 * Looks up whether a move from this cell to another is listed; the way back needs its own entry
 * there.
 */
#include "game/puzzles/sliding/TokenCell.h"

#include <algorithm>

namespace game {

bool TokenCell::leadsTo(const TokenCell* cell) const {
    return cell && std::any_of(youCanMoveToPositions.begin(), youCanMoveToPositions.end(),
                               [cell](const engine::Handle<TokenCell>& h) { return h.get() == cell; });
}

} // namespace game
