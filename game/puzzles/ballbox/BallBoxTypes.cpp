/*
 * Enters the ball, the group and the box in the type registry under text names, together with the
 * members that can be reached by name. Renaming a member in C++ does not rename its text, so
 * whatever looks it up by text depends on these spellings.
 */
#include "game/puzzles/ballbox/BallBoxTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"

namespace game {

void registerBallBoxTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<BallPiece, engine::Behaviour>("BallPiece").field("index", &BallPiece::index);
    reg.addComponent<BallGroup, engine::Behaviour>("BallGroup")
        .field("indexGrupe", &BallGroup::indexGrupe)
        .field("pozicije", &BallGroup::pozicije);
    // CheckFinish is entered as a method, so it can be run by name as well as from a drop or a
    // group's event.
    reg.addComponent<BallBoxMinigame, MiniGameInputController>("BallBoxMinigame")
        .field("mask", &BallBoxMinigame::mask)
        .field("grupe", &BallBoxMinigame::grupe)
        .field("dropRadius", &BallBoxMinigame::dropRadius)
        .field("heldOrder", &BallBoxMinigame::heldOrder)
        .field("restOrder", &BallBoxMinigame::restOrder)
        .method("CheckFinish", &BallBoxMinigame::CheckFinish);
}

} // namespace game
