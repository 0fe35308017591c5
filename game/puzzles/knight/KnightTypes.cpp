/*
 * Enters the knight figure, the square and the board in the type registry for use by name in data.
 */
#include "game/puzzles/knight/KnightTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/knight/KnightFigure.h"
#include "game/puzzles/knight/KnightSquare.h"
#include "game/puzzles/knight/KnightTourBoard.h"

namespace game {

void registerKnightTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<KnightFigure, engine::Behaviour>("KnightFigure");
    // The visited and clickable flags are not entered, as SetMarkers works them out from the
    // knight's place.
    reg.addComponent<KnightSquare, engine::Behaviour>("KnightSquare")
        .field("ID", &KnightSquare::ID)
        .field("pairPolja", &KnightSquare::pairPolja)
        .field("marker", &KnightSquare::marker)
        .field("konjFigura", &KnightSquare::konjFigura);
    // SetMarkers has to be known under this exact name, because the board schedules its delayed
    // update with that string.
    reg.addComponent<KnightTourBoard, MiniGameInputController>("KnightTourBoard")
        .field("allPieces", &KnightTourBoard::allPieces)
        .field("konj", &KnightTourBoard::konj)
        .method("SetMarkers", &KnightTourBoard::SetMarkers)
        .method("CheckFinish", &KnightTourBoard::CheckFinish);
}

} // namespace game
