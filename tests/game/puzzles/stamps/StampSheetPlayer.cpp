/*
 * Pairs the StampSheet design with its solve and its wrong move; initialising the constant below
 * is what registers the player.
 */
#include "game/puzzles/stamps/StampSheetPlayer.h"

namespace room_puzzle_test {

const StampSheetPlayer::Design StampSheetPlayer::kDesigns[] = {
    {"StampSheet", &StampSheetPlayer::solveStamps, &StampSheetPlayer::stampASetAndOneMore,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = StampSheetPlayer::registerPlaced("StampSheetPlayer");
}

} // namespace room_puzzle_test
