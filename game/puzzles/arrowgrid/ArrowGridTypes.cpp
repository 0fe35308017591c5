/*
 * Describes the arrow grid's components to the type registry: the arrows, the tiles with their
 * current and finishing cells, and the controller that joins them.
 */
#include "game/puzzles/arrowgrid/ArrowGridTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"

namespace game {

void registerArrowGridTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<GridArrow, engine::Behaviour>("GridArrow")
        .field("red", &GridArrow::red)
        .field("kolona", &GridArrow::kolona)
        .field("smer", &GridArrow::smer);
    reg.addComponent<GridTile, engine::Behaviour>("GridTile")
        .field("red", &GridTile::red)
        .field("kolona", &GridTile::kolona)
        .field("finishRed", &GridTile::finishRed)
        .field("finishKolona", &GridTile::finishKolona);
    // Of the controller's methods only CheckFinish is registered by name. The stored arrow stays
    // out, as it is set anew by each press that comes before solving.
    reg.addComponent<ArrowGridMinigame, MiniGameInputController>("ArrowGridMinigame")
        .field("puzlePieces", &ArrowGridMinigame::puzlePieces)
        .field("normalObj", &ArrowGridMinigame::normalObj)
        .field("skipObj", &ArrowGridMinigame::skipObj)
        .field("releaseReaction", &ArrowGridMinigame::releaseReaction)
        .method("CheckFinish", &ArrowGridMinigame::CheckFinish);
}

} // namespace game
