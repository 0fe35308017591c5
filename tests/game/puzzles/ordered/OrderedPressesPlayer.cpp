/*
 * Registers the player with its one design: the ordered solve, the wrong first press and the
 * puzzle's own releaseReaction, with no pictures given.
 */
#include "game/puzzles/ordered/OrderedPressesPlayer.h"

namespace room_puzzle_test {

const OrderedPressesPlayer::Design OrderedPressesPlayer::kDesigns[] = {
    {"OrderedPresses", &OrderedPressesPlayer::solveOrdered, &OrderedPressesPlayer::pressAWrongKeyFirst,
     [](engine::GameObject* o) { return o->getComponent<game::OrderedPresses>()->releaseReaction; }},
};

namespace {
// Registration happens as this constant is initialised.
[[maybe_unused]] const bool registered = OrderedPressesPlayer::registerPlaced("OrderedPressesPlayer");
}

} // namespace room_puzzle_test
