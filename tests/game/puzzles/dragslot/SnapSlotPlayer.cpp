/*
 * Ties the snap puzzle's name to its solve and wrong move, reads the expected reaction from the
 * board itself, and registers the player at static initialisation.
 */
#include "game/puzzles/dragslot/SnapSlotPlayer.h"

namespace room_puzzle_test {

const SnapSlotPlayer::Design SnapSlotPlayer::kDesigns[] = {
    {"SnapSlotPuzzle", &SnapSlotPlayer::solveSnap, &SnapSlotPlayer::dropAPieceOnTheFarthestTarget,
     [](engine::GameObject* o) { return o->getComponent<game::SnapSlotPuzzle>()->lockReaction; }},
};

namespace {
[[maybe_unused]] const bool registered = SnapSlotPlayer::registerPlaced("SnapSlotPlayer");
}

} // namespace room_puzzle_test
