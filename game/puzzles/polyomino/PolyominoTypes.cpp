/*
 * Registers the slot, the piece and the board under the names given here, each with its data
 * fields. For the piece, ResetToStart is registered by name too. The board's held piece and drag
 * position are left out, as they only matter during a drag. Its registered base is
 * MiniGameInputController, inherited through OnceFinishedController.
 */
#include "game/puzzles/polyomino/PolyominoTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/polyomino/PolyominoBoard.h"

namespace game {

void registerPolyominoTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<PolyominoSlot, engine::Behaviour>("PolyominoSlot")
        .field("occupiedBy", &PolyominoSlot::occupiedBy);
    reg.addComponent<PolyominoPiece, engine::Behaviour>("PolyominoPiece")
        .field("occupiedSlots", &PolyominoPiece::occupiedSlots)
        .field("startPosition", &PolyominoPiece::startPosition)
        .field("points", &PolyominoPiece::points)
        .method("ResetToStart", &PolyominoPiece::ResetToStart);
    reg.addComponent<PolyominoBoard, MiniGameInputController>("PolyominoBoard")
        .field("positions", &PolyominoBoard::positions)
        .field("slotMask", &PolyominoBoard::slotMask)
        .field("snapDistance", &PolyominoBoard::snapDistance)
        .field("normalObj", &PolyominoBoard::normalObj)
        .field("skipObj", &PolyominoBoard::skipObj);
}

} // namespace game
