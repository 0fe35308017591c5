/*
 * Makes both coin ring components known to the type registry, pairing each name with a member
 * pointer. The private turn state is not registered.
 */
#include "game/puzzles/coinrings/CoinRingsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/coinrings/CoinRingButton.h"
#include "game/puzzles/coinrings/CoinRings.h"

namespace game {

void registerCoinRingsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<CoinRingButton, engine::Behaviour>("CoinRingButton")
        .field("upLeft", &CoinRingButton::upLeft)
        .field("upRight", &CoinRingButton::upRight)
        .field("downLeft", &CoinRingButton::downLeft)
        .field("downRight", &CoinRingButton::downRight);
    // The strings are names of their own: renaming a C++ member changes the pointer here but not
    // the registered name. The base given is MiniGameInputController, although the class derives
    // from OnceFinishedController.
    reg.addComponent<CoinRings, MiniGameInputController>("CoinRings")
        .field("coins", &CoinRings::coins)
        .field("finalList", &CoinRings::finalList)
        .field("buttons", &CoinRings::buttons)
        .field("puzleObj", &CoinRings::puzleObj)
        .field("finalObj", &CoinRings::finalObj)
        .field("time", &CoinRings::time)
        .method("CheckFinish", &CoinRings::CheckFinish);
}

} // namespace game
