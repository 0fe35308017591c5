/*
 * Ties the headphones puzzle to its solve, wrong move and fixed reaction, and registers the player
 * at start-up.
 */
#include "game/puzzles/desk/DeskPlayer.h"

namespace room_puzzle_test {

const DeskPlayer::Design DeskPlayer::kDesigns[] = {
    {"Room_S2_HeadphonesController", &DeskPlayer::solveHeadphones,
     &DeskPlayer::plugIntoAnotherSocket, fixed<kFirstPair>},
};

namespace {
[[maybe_unused]] const bool registered = DeskPlayer::registerPlaced("DeskPlayer");
}

} // namespace room_puzzle_test
