/*
 * Ties the placed puzzle's name to its solve, its wrong move and its reaction, and registers the
 * player during static initialisation.
 */
#include "game/puzzles/sliders/CupboardSlidersPlayer.h"

namespace room_puzzle_test {

const CupboardSlidersPlayer::Design CupboardSlidersPlayer::kDesigns[] = {
    {"CupboardSliders", &CupboardSlidersPlayer::solveSliders, &CupboardSlidersPlayer::letASliderGoPastItsMark,
     fixed<kPieceReleaseLow>},
};

namespace {
[[maybe_unused]] const bool registered = CupboardSlidersPlayer::registerPlaced("CupboardSlidersPlayer");
}

} // namespace room_puzzle_test
