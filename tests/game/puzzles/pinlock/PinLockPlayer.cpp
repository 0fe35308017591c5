/*
 * Binds the placed PinLockMinigame to its two moves and the "klipUp" reaction, and registers the
 * player during static initialisation.
 */
#include "game/puzzles/pinlock/PinLockPlayer.h"

namespace room_puzzle_test {

const PinLockPlayer::Design PinLockPlayer::kDesigns[] = {
    {"PinLockMinigame", &PinLockPlayer::solvePins, &PinLockPlayer::enterAPinOutOfOrder,
     [](engine::GameObject*) { return std::string("klipUp"); }},
};

namespace {
[[maybe_unused]] const bool registered = PinLockPlayer::registerPlaced("PinLockPlayer");
}

} // namespace room_puzzle_test
