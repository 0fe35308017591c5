#pragma once
// Base of the controllers whose skip finishes 0.5 s later ("Close"),
// at once should the close-up shut first. ReleaseExitIn clears
// `isAnimationActive` some seconds after its last call (an earlier pending
// release is dropped), under the name of the delayed call.

#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/Routine.h"

#include <string>

namespace game {

class LateClosingController : public OnceFinishedController {
public:
    static constexpr float kCloseSeconds = 0.5f;

    void OnControllerDisabled() override;
    void MiniGameSkipped() override;
    void Close() { Finish(); }

    bool skipped() const { return skipped_; }

protected:
    explicit LateClosingController(const char* finishLine = "GAME FINISHED!!!!") : OnceFinishedController(finishLine) {}

    // Clears `isAnimationActive` `seconds` from now through `callName`.
    void ReleaseExitIn(float seconds, const char* callName);
    // Input is refused once solved or skipped.
    bool inputClosed() const { return solved() || skipped_; }

private:
    engine::Routine ReleaseExitLater(float seconds);
    engine::Routine CloseLater();

    bool skipped_ = false;
    engine::RoutineHandle exit_;
    engine::RoutineHandle close_;
};

} // namespace game
