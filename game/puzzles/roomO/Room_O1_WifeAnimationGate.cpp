/*
 * Keeps the order of two events in two flags that are not cleared here, so the first calls settle
 * the outcome.
 */
#include "game/puzzles/roomO/Room_O1_WifeAnimationGate.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void Room_O1_WifeAnimationGate::SetSoupCompleted() {
    if (!wifeEnabled) whenAppearWifeDoSpine = true;
}

void Room_O1_WifeAnimationGate::SetWife() {
    wifeEnabled = true;
    if (whenAppearWifeDoSpine) puzzle::fire("WifeSpineContinue");
}

} // namespace game
