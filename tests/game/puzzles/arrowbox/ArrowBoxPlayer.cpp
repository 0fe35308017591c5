/*
 * Lists the one puzzle design this player handles, with its solve, wrong move and reaction, and
 * registers it during static initialisation.
 */
#include "game/puzzles/arrowbox/ArrowBoxPlayer.h"

namespace room_puzzle_test {

const ArrowBoxPlayer::Design ArrowBoxPlayer::kDesigns[] = {
    {"ArrowBoxMinigame", &ArrowBoxPlayer::solveArrows, &ArrowBoxPlayer::dragOverAnArrow,
     [](engine::GameObject* o) { return o->getComponent<game::ArrowBoxMinigame>()->releaseReaction; }},
};

namespace {
[[maybe_unused]] const bool registered = ArrowBoxPlayer::registerPlaced("ArrowBoxPlayer");
}

} // namespace room_puzzle_test
