/*
 * Enters the stamp sheet's types in the engine's type registry under string names. StampSet, a
 * plain struct, goes in as a record, the two behaviours as components.
 */
#include "game/puzzles/stamps/StampsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/stamps/StampPiece.h"
#include "game/puzzles/stamps/StampSet.h"
#include "game/puzzles/stamps/StampSheet.h"

namespace game {

void registerStampsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<StampSet>("StampSet")
        .field("finalPatternList", &StampSet::finalPatternList)
        .field("done", &StampSet::done)
        .field("finalPos", &StampSet::finalPos);
    reg.addComponent<StampPiece, engine::Behaviour>("StampPiece")
        .field("isRedStamp", &StampPiece::isRedStamp)
        .field("ID", &StampPiece::ID);
    // currentPattern is left out of the registered fields: it is built up by the stampings.
    // CheckPattern and ClearCurrentPattern can be found by name, CheckFinish cannot.
    reg.addComponent<StampSheet, MiniGameInputController>("StampSheet")
        .field("allFinalPatterns", &StampSheet::allFinalPatterns)
        .field("stampGraphics", &StampSheet::stampGraphics)
        .field("redStampOjb", &StampSheet::redStampOjb)
        .field("curledPaper", &StampSheet::curledPaper)
        .method("CheckPattern", &StampSheet::CheckPattern)
        .method("ClearCurrentPattern", &StampSheet::ClearCurrentPattern);
}

} // namespace game
