/*
 * Turns the first closing of the dossier into one fired reaction.
 */
#include "game/puzzles/roomA/CustomDosijeA1.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void CustomDosijeA1::DosijeClose() {
    if (reactionInvoked) return;
    // Set before firing, so a reaction that calls DosijeClose again fires nothing.
    reactionInvoked = true;
    puzzle::fire(kClosedReaction);
}

} // namespace game
