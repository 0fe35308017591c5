/*
 * Ties the Room_R5_SafeController design to its solve and wrong move, and registers the player
 * while namespace-scope constants are initialized.
 */
#include "game/puzzles/magnetsafe/MagnetSafePlayer.h"

namespace room_puzzle_test {

const MagnetSafePlayer::Design MagnetSafePlayer::kDesigns[] = {
    {"Room_R5_SafeController", &MagnetSafePlayer::solveSafe, &MagnetSafePlayer::holdTheMagnetAside,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = MagnetSafePlayer::registerPlaced("MagnetSafePlayer");
}

} // namespace room_puzzle_test
