/*
 * Pairs each controller's class name with the RoomJPlayer methods that solve it and misplay it and
 * with its reaction, then registers the player as static objects are initialized.
 */
#include "game/puzzles/roomJ/RoomJPlayer.h"

namespace room_puzzle_test {

const RoomJPlayer::Design RoomJPlayer::kDesigns[] = {
    {"Room_J4_AquariumController", &RoomJPlayer::solveAquarium,
     &RoomJPlayer::holdTheFishInsteadOfTheButton, fixed<kNone>},
    {"Room_J4_CoinMinigame", &RoomJPlayer::solveCoins, &RoomJPlayer::dropACoinOnACoveredSpot,
     fixed<kCoinRelease>},
    {"Room_J4_LaserController", &RoomJPlayer::solveLasers, &RoomJPlayer::tapANodeNotJoined,
     fixed<kPieceMove>},
    {"Room_J4_PianoController", &RoomJPlayer::solvePiano, &RoomJPlayer::tapATargetAndAMirrorTwice,
     fixed<kPiecePress>},
    {"Room_J2_TestTubesMinigame", &RoomJPlayer::solveTubes, &RoomJPlayer::dropATubeBesideTheMixer,
     fixed<kTubeRelease>},
    {"Room_J3_RadioMinigame", &RoomJPlayer::solveRadio, &RoomJPlayer::enterAWrongStation,
     fixed<kPieceReleaseLow>},
};

namespace {
// Nothing reads this value; the call matters. Standing below kDesigns in one translation unit, it
// runs after the table is initialized.
[[maybe_unused]] const bool registered = RoomJPlayer::registerPlaced("RoomJPlayer");
}

} // namespace room_puzzle_test
