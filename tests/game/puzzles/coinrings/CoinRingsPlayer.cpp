/*
 * Ties the CoinRings design to its solve, wrong move, release reaction and skip pictures.
 */
#include "game/puzzles/coinrings/CoinRingsPlayer.h"

namespace room_puzzle_test {

const CoinRingsPlayer::Design CoinRingsPlayer::kDesigns[] = {
    {"CoinRings", &CoinRingsPlayer::solveCoins, &CoinRingsPlayer::dragOffARingButton, fixed<kPieceRelease>,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::CoinRings>();
         return Pictures{c->puzleObj.get(), c->finalObj.get()};
     }},
};

namespace {
// Initialised for the call's effect; kDesigns stands above it and so is initialised first.
[[maybe_unused]] const bool registered = CoinRingsPlayer::registerPlaced("CoinRingsPlayer");
}

} // namespace room_puzzle_test
