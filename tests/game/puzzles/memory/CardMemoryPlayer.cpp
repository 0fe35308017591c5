/*
 * Lists, for three memory puzzles, the component name with its solve, its wrong move and its
 * reaction function, and registers the player during static initialisation.
 */
#include "game/puzzles/memory/CardMemoryPlayer.h"

namespace room_puzzle_test {

const CardMemoryPlayer::Design CardMemoryPlayer::kDesigns[] = {
    {"FlipPairsMemory", &CardMemoryPlayer::solveKeys, &CardMemoryPlayer::turnTheOddKeyWithAnother,
     fixed<kNone>},
    {"CoveredCardsMemory", &CardMemoryPlayer::solveLaptop, &CardMemoryPlayer::openTwoCardsThatDiffer,
     fixed<kNone>},
    {"MarkerPairsMemory", &CardMemoryPlayer::solveMarkers,
     &CardMemoryPlayer::pairAfterAPairWithAStranger, fixed<kNone>},
};

namespace {
// Nothing here reads the constant; its initialiser is there for the call.
[[maybe_unused]] const bool registered = CardMemoryPlayer::registerPlaced("CardMemoryPlayer");
}

} // namespace room_puzzle_test
