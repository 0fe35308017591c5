/*
 * Pairs the placed star map with its solve and its wrong move, and gives "drawLine" as its
 * reaction for whichever object is passed.
 */
#include "game/puzzles/starmap/StarMapPlayer.h"

namespace room_puzzle_test {

const StarMapPlayer::Design StarMapPlayer::kDesigns[] = {
    {"StarMapMinigame", &StarMapPlayer::solveStarMap, &StarMapPlayer::pressAStarAlone,
     [](engine::GameObject*) { return std::string("drawLine"); }},
};

namespace {
[[maybe_unused]] const bool registered = StarMapPlayer::registerPlaced("StarMapPlayer");
}

} // namespace room_puzzle_test
