/*
 * Pairs the rails puzzle with its solving and blocked moves in a one-entry table, and registers
 * the player during static initialisation.
 */
#include "game/puzzles/rails/KnobRailsPlayer.h"

namespace room_puzzle_test {

const KnobRailsPlayer::Design KnobRailsPlayer::kDesigns[] = {
    {"KnobRailsMinigame", &KnobRailsPlayer::solveKnobs, &KnobRailsPlayer::pushIntoAnotherKnob,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = KnobRailsPlayer::registerPlaced("KnobRailsPlayer");
}

} // namespace room_puzzle_test
