/*
 * Lists the roomI puzzles with the methods that play them and the reaction expected from the
 * solving input, and registers the player during static initialisation.
 */
#include "game/puzzles/roomI/RoomIPlayer.h"

namespace room_puzzle_test {

// The bottles name their last pour, because there the pour itself is the solving reaction. Only
// the tower supplies pictures for a skip.
const RoomIPlayer::Design RoomIPlayer::kDesigns[] = {
    {"Room_I3_BoceMinigame", &RoomIPlayer::solveBottles, &RoomIPlayer::pourTheEmptyBottleIntoTheBigOne,
     fixed<kLastPour>},
    {"Room_I3_BoxMinigame", &RoomIPlayer::solveBox, &RoomIPlayer::tapDuringAMove,
     fixed<kPieceReleaseLow>},
    {"Room_I5_RingTowerMinigame", &RoomIPlayer::solveTower, &RoomIPlayer::dropALargerTopOntoASmallerOne,
     fixed<kPieceReleaseLow>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_I5_RingTowerMinigame>();
         return Pictures{c->NormalObj.get(), c->SkipObj.get()};
     }},
    {"Room_I5_RemoteMinigame", &RoomIPlayer::solveRemote, &RoomIPlayer::confirmOneDegreeTooLow,
     fixed<kPieceReleaseLow>},
    {"Room_I2_TherapyDeviceMinigame", &RoomIPlayer::solveTherapy,
     &RoomIPlayer::driveTheLeftWheelToTheRightWindow, fixed<kPieceReleaseLow>},
};

namespace {
// Initialising this flag makes the registration call; its value is not used.
[[maybe_unused]] const bool registered = RoomIPlayer::registerPlaced("RoomIPlayer");
}

} // namespace room_puzzle_test
