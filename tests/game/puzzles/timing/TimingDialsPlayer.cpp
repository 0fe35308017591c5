/*
 * Binds the timing dials to their solve and their tap outside the window, and registers the player
 * during static initialisation.
 */
#include "game/puzzles/timing/TimingDialsPlayer.h"

namespace room_puzzle_test {

const TimingDialsPlayer::Design TimingDialsPlayer::kDesigns[] = {
    {"TimingDials", &TimingDialsPlayer::solveTiming, &TimingDialsPlayer::tapADialOutsideItsWindow, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = TimingDialsPlayer::registerPlaced("TimingDialsPlayer");
}

} // namespace room_puzzle_test
