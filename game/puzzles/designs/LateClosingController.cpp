/*
 * Delays a skip's finish through a routine, with `skipped_` remembering it so that a disable can
 * finish in the routine's place.
 */
#include "game/puzzles/designs/LateClosingController.h"

#include "engine/log/Log.h"

namespace game {

void LateClosingController::ReleaseExitIn(float seconds, const char* callName) {
    // Without this stop, a 1 s release followed half a second later by a 3 s one would clear the
    // flag at 1 s, not at 3.5.
    stopRoutine(exit_);
    exit_ = startRoutine(ReleaseExitLater(seconds), callName);
}

engine::Routine LateClosingController::ReleaseExitLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    isAnimationActive = false;
}

engine::Routine LateClosingController::CloseLater() {
    co_await engine::WaitSeconds{kCloseSeconds};
    Close();
}

void LateClosingController::OnControllerDisabled() {
    OnceFinishedController::OnControllerDisabled();
    if (skipped_ && !finished()) Finish(); // the close-up shut before the delayed finish
}

void LateClosingController::MiniGameSkipped() {
    engine::Log::info(actualMiniGameID, "MiniGameSkipped !!!!");
    MiniGameInputController::MiniGameSkipped();
    // The base call above runs for every skip; a repeated one ends here and does not restart the
    // wait.
    if (skipped_ || finished()) return;
    skipped_ = true;
    stopRoutine(close_);
    close_ = startRoutine(CloseLater(), "Close");
}

} // namespace game
