/*
 * Ties each placed room puzzle to its solving move, its wrong move and the reaction expected from
 * the solving input, then registers the player during static initialization.
 */
#include "game/puzzles/roomG/RoomGPlayer.h"

namespace room_puzzle_test {

const RoomGPlayer::Design RoomGPlayer::kDesigns[] = {
    {"Room_G4_MatchesMinigame", &RoomGPlayer::solveMatches, &RoomGPlayer::dropAMatchOnAnother,
     fixed<kPieceReleaseLow>},
    {"Room_G5_TestTubesMinigame", &RoomGPlayer::solveTubes, &RoomGPlayer::pourOntoAFullPlace,
     [](engine::GameObject*) { return std::string("epruvetaColor0id1"); }, [](engine::GameObject* o) {
         // Used unchecked, so the object must carry this row's component.
         auto* c = o->getComponent<game::Room_G5_TestTubesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_G5_CandlesMinigame", &RoomGPlayer::solveCandles, &RoomGPlayer::letACandleGoAlone,
     fixed<kPieceReleaseLow>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_G5_CandlesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
// Runs for its side effect; kDesigns must stay above, since initialization within a source file
// follows definition order.
[[maybe_unused]] const bool registered = RoomGPlayer::registerPlaced("RoomGPlayer");
}

} // namespace room_puzzle_test
