/*
 * Describes the knitting, its balls and its stitches to the type registry, so that their fields
 * can be reached by name.
 */
#include "game/puzzles/knitting/KnittingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/knitting/KnittingMinigame.h"

namespace game {

void registerKnittingTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<YarnBall, engine::Behaviour>("YarnBall").field("klupkoIndex", &YarnBall::klupkoIndex);
    reg.addComponent<Stitch, engine::Behaviour>("Stitch").field("boje", &Stitch::boje);
    // Each name string stands apart from its member pointer: renaming a member in C++ leaves its
    // registered name as it was.
    reg.addComponent<KnittingMinigame, MiniGameInputController>("KnittingMinigame")
        .field("resenja", &KnittingMinigame::resenja)
        .field("sviVezovi", &KnittingMinigame::sviVezovi)
        .field("igle", &KnittingMinigame::igle)
        .field("normalObject", &KnittingMinigame::normalObject)
        .field("skipObject", &KnittingMinigame::skipObject);
}

} // namespace game
