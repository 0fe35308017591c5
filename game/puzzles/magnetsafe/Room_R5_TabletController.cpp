/*
 * Passes a skip to the base handler, then calls Finish.
 */
#include "game/puzzles/magnetsafe/Room_R5_TabletController.h"

namespace game {

void Room_R5_TabletController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
