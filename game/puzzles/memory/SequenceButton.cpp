#include "game/puzzles/memory/SequenceButton.h"

#include "game/puzzles/memory/OverlayFade.h"

namespace game {

void SequenceButton::Press() { startRoutine(PressRoutine(), "Press"); }
void SequenceButton::Release() { startRoutine(ReleaseRoutine(), "Release"); }
void SequenceButton::Pulse() { startRoutine(PulseRoutine(), "Pulse"); }
void SequenceButton::Error() { startRoutine(ErrorRoutine(), "Error"); }

engine::Routine SequenceButton::PressRoutine() { co_await fadeOverlay(green, 0, 1, kFadeSeconds, secondGreen); }

engine::Routine SequenceButton::ReleaseRoutine() {
    co_await engine::WaitSeconds{0.35f};
    co_await fadeOverlay(green, overlayValue(green), 0, kFadeSeconds, secondGreen);
}

engine::Routine SequenceButton::PulseRoutine() {
    co_await fadeOverlay(yellow, 0, 1, kFadeSeconds);
    co_await engine::WaitSeconds{0.1f};
    co_await fadeOverlay(yellow, 1, 0, kFadeSeconds);
}

engine::Routine SequenceButton::ErrorRoutine() {
    co_await fadeOverlay(red, 0, 1, kFadeSeconds);
    setOverlay(green, 0);
    setOverlay(secondGreen, 0);
    co_await engine::WaitSeconds{0.1f};
    co_await fadeOverlay(red, 1, 0, kFadeSeconds);
    setOverlay(green, 0);
    setOverlay(secondGreen, 0);
}

} // namespace game
