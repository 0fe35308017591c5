/*
 * Ends the mini-game on a skip, after the base class's own handling.
 */
#include "game/puzzles/roomA/KeypadFrame.h"

namespace game {

void KeypadFrame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
