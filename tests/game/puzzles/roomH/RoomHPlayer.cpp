/*
 * Fills the table that pairs each roomH puzzle type with its solve, its wrong move and its
 * expected reaction, then registers the player during static initialisation.
 */
#include "game/puzzles/roomH/RoomHPlayer.h"

namespace room_puzzle_test {

// The last entry is optional: the gramophone leaves it out and so names no pictures for a skip.
const RoomHPlayer::Design RoomHPlayer::kDesigns[] = {
    {"Room_H4_GramophoneMinigame", &RoomHPlayer::solveGramophone,
     &RoomHPlayer::enterTheMarksInAWrongOrder, fixed<kPieceRelease>},
    {"Room_H5_ColourMixerMinigame", &RoomHPlayer::solveMixer, &RoomHPlayer::confirmTheGreenMixtureFirst,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_H5_ColourMixerMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_H5_FuseBoxMinigame", &RoomHPlayer::solveFuses, &RoomHPlayer::tapTwoColours,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_H5_FuseBoxMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
// Nothing reads this flag; its initialiser is there for the call.
[[maybe_unused]] const bool registered = RoomHPlayer::registerPlaced("RoomHPlayer");
}

} // namespace room_puzzle_test
