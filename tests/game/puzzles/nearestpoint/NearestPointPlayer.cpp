/*
 * Lists the one NearestPointBoard design, with its solve, its wrong move, the board's
 * releaseReaction and its normal and skip objects, and registers the player under its name.
 */
#include "game/puzzles/nearestpoint/NearestPointPlayer.h"

namespace room_puzzle_test {

const NearestPointPlayer::Design NearestPointPlayer::kDesigns[] = {
    {"NearestPointBoard", &NearestPointPlayer::solveBoard, &NearestPointPlayer::letATileGoOverItsOwnPoint,
     [](engine::GameObject* o) { return o->getComponent<game::NearestPointBoard>()->releaseReaction; },
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::NearestPointBoard>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
// The initialiser does the registering; nothing reads the constant.
[[maybe_unused]] const bool registered = NearestPointPlayer::registerPlaced("NearestPointPlayer");
}

} // namespace room_puzzle_test
