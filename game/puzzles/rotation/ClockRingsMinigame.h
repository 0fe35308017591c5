#pragma once
// A clock face whose rings turn freely: a press on a ring grabs it (the ring
// is its own pivot), holds turn it while the steam loop's volume follows the
// turn, and a release silences the loop. No ring is ever on position, so
// only a skip finishes the clock; the room's task around it says what else
// counts.

#include "game/puzzles/rotation/WindowRingsMinigame.h"

namespace game {

class ClockRingsMinigame : public WindowRingsMinigame {
public:
    ClockRingsMinigame() : WindowRingsMinigame(true) { actualMiniGameID = "ClockRingsMinigame"; }
};

} // namespace game
