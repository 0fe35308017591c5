/*
 * Ties the ColourLinesMinigame design to its solve, its wrong move and its "drawLine" reaction,
 * and registers the player during static initialisation.
 */
#include "game/puzzles/colourlines/ColourLinesPlayer.h"

namespace room_puzzle_test {

const ColourLinesPlayer::Design ColourLinesPlayer::kDesigns[] = {
    {"ColourLinesMinigame", &ColourLinesPlayer::solveColourLines, &ColourLinesPlayer::liftALineEarly,
     [](engine::GameObject*) { return std::string("drawLine"); }},
};

namespace {
[[maybe_unused]] const bool registered = ColourLinesPlayer::registerPlaced("ColourLinesPlayer");
}

} // namespace room_puzzle_test
