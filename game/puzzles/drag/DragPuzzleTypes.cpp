/*
 * Registers the components of the drag puzzles in one call: pieces, slots, tiles and cells as
 * plain behaviours, and the controllers as mini-game input controllers. Each chain ties text keys
 * to member pointers, so the member's type comes from the pointer and only the key is spelled by
 * hand. The keys are what data uses, so changing one affects existing data, while a member can be
 * renamed freely if its key stays.
 */
#include "game/puzzles/drag/DragPuzzleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/dragslot/DropSlot.h"
#include "game/puzzles/dragslot/SlotPiece.h"
#include "game/puzzles/dragslot/SlotPuzzle.h"
#include "game/puzzles/dragslot/SnapPiece.h"
#include "game/puzzles/dragslot/SnapSlotPuzzle.h"
#include "game/puzzles/nearestpoint/NearestPointBoard.h"
#include "game/puzzles/nearestpoint/NearestPointTile.h"
#include "game/puzzles/sliding/SlidingBoard.h"
#include "game/puzzles/sliding/SlidingCell.h"
#include "game/puzzles/sliding/SlidingPiece.h"

namespace game {

void registerDragPuzzleTypes() {
    // Held by reference, so that every chain below adds to the one shared registry.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The key differs from the member here: data says `id`, code says `slotId`. The value is what
    // a piece's `finalID` is matched against.
    reg.addComponent<DropSlot, engine::Behaviour>("DropSlot").field("id", &DropSlot::slotId);
    // `correctTriggerPos` has to be set for a piece to count as placed: `SlotPiece::isOnPos`
    // returns false without it, whatever `finalID` says.
    reg.addComponent<SlotPiece, engine::Behaviour>("SlotPiece")
        .field("finalID", &SlotPiece::finalID)
        .field("spriteRenderer", &SlotPiece::spriteRenderer)
        .field("correctTriggerPos", &SlotPiece::correctTriggerPos);
    // `locked` is registered beside the id, so data can give it a value as well as code.
    reg.addComponent<SnapPiece, engine::Behaviour>("SnapPiece")
        .field("finalID", &SnapPiece::finalID)
        .field("locked", &SnapPiece::locked);
    // By far the longest list, since the variations of this puzzle are settings rather than
    // classes of their own. A new setting must be added here as well as in the class, or data has
    // no key for it. `CheckGameFinished` is bound as a method, not a field, so it is reached by
    // name.
    reg.addComponent<SnapSlotPuzzle, MiniGameInputController>("SnapSlotPuzzle")
        .field("allPieces", &SnapSlotPuzzle::allPieces)
        .field("targets", &SnapSlotPuzzle::targets)
        .field("snapRadius", &SnapSlotPuzzle::snapRadius)
        .field("nearestMustBeOwn", &SnapSlotPuzzle::nearestMustBeOwn)
        .field("boardSize", &SnapSlotPuzzle::boardSize)
        .field("clampDrag", &SnapSlotPuzzle::clampDrag)
        .field("glideSeconds", &SnapSlotPuzzle::glideSeconds)
        .field("glideMode", &SnapSlotPuzzle::glideMode)
        .field("checkDelay", &SnapSlotPuzzle::checkDelay)
        .field("exitHoldSeconds", &SnapSlotPuzzle::exitHoldSeconds)
        .field("heldOrder", &SnapSlotPuzzle::heldOrder)
        .field("restOrder", &SnapSlotPuzzle::restOrder)
        .field("stacked", &SnapSlotPuzzle::stacked)
        .field("stackOrder", &SnapSlotPuzzle::stackOrder)
        .field("restackDelay", &SnapSlotPuzzle::restackDelay)
        .field("lockedOrder", &SnapSlotPuzzle::lockedOrder)
        .field("pressReaction", &SnapSlotPuzzle::pressReaction)
        .field("releaseReaction", &SnapSlotPuzzle::releaseReaction)
        .field("lockReaction", &SnapSlotPuzzle::lockReaction)
        .field("pressBlock", &SnapSlotPuzzle::pressBlock)
        .field("skipSolves", &SnapSlotPuzzle::skipSolves)
        .field("skipCloseSeconds", &SnapSlotPuzzle::skipCloseSeconds)
        .field("normalObj", &SnapSlotPuzzle::normalObj)
        .field("skipObj", &SnapSlotPuzzle::skipObj)
        .method("CheckGameFinished", &SnapSlotPuzzle::CheckGameFinished);
    // The keys `NormalObj` and `SkipObj` begin with a capital here, unlike `normalObj` and
    // `skipObj` in the other controllers of this function. Copying a block between them therefore
    // needs the spelling checked on both the key and the member.
    reg.addComponent<SlotPuzzle, MiniGameInputController>("SlotPuzzle")
        .field("mask", &SlotPuzzle::mask)
        .field("allPieces", &SlotPuzzle::allPieces)
        .field("NormalObj", &SlotPuzzle::NormalObj)
        .field("SkipObj", &SlotPuzzle::SkipObj)
        .field("dropRadius", &SlotPuzzle::dropRadius)
        .field("heldOrder", &SlotPuzzle::heldOrder)
        .field("restOrder", &SlotPuzzle::restOrder)
        .field("pressReaction", &SlotPuzzle::pressReaction)
        .field("releaseReaction", &SlotPuzzle::releaseReaction)
        .field("anyFreeSlot", &SlotPuzzle::anyFreeSlot)
        .field("refreshSeconds", &SlotPuzzle::refreshSeconds)
        .method("Finish", &SlotPuzzle::Finish);
    // The four sides are separate keys rather than a list, so each is set on its own. The key `ID`
    // is in capitals, unlike the lower-case `id` of `DropSlot`.
    reg.addComponent<NearestPointTile, engine::Behaviour>("NearestPointTile")
        .field("staticPiece", &NearestPointTile::staticPiece)
        .field("left", &NearestPointTile::left)
        .field("right", &NearestPointTile::right)
        .field("up", &NearestPointTile::up)
        .field("down", &NearestPointTile::down)
        .field("greenConnectors", &NearestPointTile::greenConnectors)
        .field("redConnectors", &NearestPointTile::redConnectors)
        .field("range", &NearestPointTile::range)
        .field("ID", &NearestPointTile::ID);
    // `allPoints`, `finalPositions` and `finalIDs` are registered independently; this call does
    // not compare their contents or lengths.
    reg.addComponent<NearestPointBoard, MiniGameInputController>("NearestPointBoard")
        .field("easeType", &NearestPointBoard::easeType)
        .field("allPieces", &NearestPointBoard::allPieces)
        .field("puzzleLayerMask", &NearestPointBoard::puzzleLayerMask)
        .field("allPoints", &NearestPointBoard::allPoints)
        .field("finalPositions", &NearestPointBoard::finalPositions)
        .field("finalIDs", &NearestPointBoard::finalIDs)
        .field("occupantStays", &NearestPointBoard::occupantStays)
        .field("normalObj", &NearestPointBoard::normalObj)
        .field("skipObj", &NearestPointBoard::skipObj)
        .field("landingSeconds", &NearestPointBoard::landingSeconds)
        .field("heldOrder", &NearestPointBoard::heldOrder)
        .field("restOrder", &NearestPointBoard::restOrder)
        .field("pressReaction", &NearestPointBoard::pressReaction)
        .field("releaseReaction", &NearestPointBoard::releaseReaction)
        .method("CheckFinish", &NearestPointBoard::CheckFinish);
    reg.addComponent<SlidingCell, engine::Behaviour>("SlidingCell").field("slotIndex", &SlidingCell::slotIndex);
    // The piece's `pieceIndex` and the cell's `slotIndex` are different keys on different types,
    // so neither can stand in for the other in data.
    reg.addComponent<SlidingPiece, engine::Behaviour>("SlidingPiece")
        .field("pieceIndex", &SlidingPiece::pieceIndex)
        .field("stepSize", &SlidingPiece::stepSize);
    // `TurnOnMG` is the one method bound for this board; its other members named here are data
    // fields.
    reg.addComponent<SlidingBoard, MiniGameInputController>("SlidingBoard")
        .field("allTriggers", &SlidingBoard::allTriggers)
        .field("allPieces", &SlidingBoard::allPieces)
        .field("normalObj", &SlidingBoard::normalObj)
        .field("skipObj", &SlidingBoard::skipObj)
        .field("positiveFeedback", &SlidingBoard::positiveFeedback)
        .field("dragRange", &SlidingBoard::dragRange)
        .field("targetDragWorldDistance", &SlidingBoard::targetDragWorldDistance)
        .field("closeBlockSeconds", &SlidingBoard::closeBlockSeconds)
        .field("slideReaction", &SlidingBoard::slideReaction)
        .method("TurnOnMG", &SlidingBoard::TurnOnMG);
}

} // namespace game
