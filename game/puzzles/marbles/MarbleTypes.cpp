/*
 * Enters the two piece types and then the controller of the marble rings in the type registry,
 * tying member names to member pointers. The names are plain strings, so the compiler does not
 * notice when one no longer agrees with its member.
 */
#include "game/puzzles/marbles/MarbleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/marbles/MarblePiece.h"
#include "game/puzzles/marbles/MarbleRing.h"
#include "game/puzzles/marbles/MarbleRingsMinigame.h"

namespace game {

void registerMarbleTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<MarblePiece, engine::Behaviour>("MarblePiece").field("marbleType", &MarblePiece::marbleType);
    reg.addComponent<MarbleRing, engine::Behaviour>("MarbleRing").field("radius", &MarbleRing::radius);
    // `Close` is inherited: the class declares no such method itself, so `method` gets a pointer
    // typed on the base that does.
    reg.addComponent<MarbleRingsMinigame, MiniGameInputController>("MarbleRingsMinigame")
        .field("allBlocks", &MarbleRingsMinigame::allBlocks)
        .field("allBalls", &MarbleRingsMinigame::allBalls)
        .field("finishPoints", &MarbleRingsMinigame::finishPoints)
        .field("tolerance", &MarbleRingsMinigame::tolerance)
        .field("turnSeconds", &MarbleRingsMinigame::turnSeconds)
        .method("CheckIfFinished", &MarbleRingsMinigame::CheckIfFinished)
        .method("EnableExitFromZZ", &MarbleRingsMinigame::EnableExitFromZZ)
        .method("Close", &MarbleRingsMinigame::Close);
}

} // namespace game
