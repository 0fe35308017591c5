/*
 * Describes the arrow box's components to the type registry under string names. A string here is
 * separate from the C++ member beside it, so renaming the member leaves the registered name as it
 * was.
 */
#include "game/puzzles/arrowbox/ArrowBoxTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/arrowbox/ArrowBoxMinigame.h"

namespace game {

void registerArrowBoxTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ArrowLetter, engine::Behaviour>("ArrowLetter").field("currentLetter", &ArrowLetter::currentLetter);
    reg.addComponent<LetterArrow, engine::Behaviour>("LetterArrow")
        .field("currentID", &LetterArrow::currentID)
        .field("finalIDs", &LetterArrow::finalIDs)
        .field("piecesSprites", &LetterArrow::piecesSprites);
    reg.addComponent<LetterCounter, engine::Behaviour>("LetterCounter")
        .field("brojeviSprites", &LetterCounter::brojeviSprites);
    // The base given is MiniGameInputController, although the class derives from it by way of
    // OnceFinishedController. The count members LetterA to LetterL are not registered; CheckFinish
    // works them out anew on each run.
    reg.addComponent<ArrowBoxMinigame, MiniGameInputController>("ArrowBoxMinigame")
        .field("allPieces", &ArrowBoxMinigame::allPieces)
        .field("BrojacA", &ArrowBoxMinigame::BrojacA)
        .field("BrojacZ", &ArrowBoxMinigame::BrojacZ)
        .field("BrojacX", &ArrowBoxMinigame::BrojacX)
        .field("BrojacL", &ArrowBoxMinigame::BrojacL)
        .field("wantedA", &ArrowBoxMinigame::wantedA)
        .field("wantedZ", &ArrowBoxMinigame::wantedZ)
        .field("wantedX", &ArrowBoxMinigame::wantedX)
        .field("wantedL", &ArrowBoxMinigame::wantedL)
        .field("releaseReaction", &ArrowBoxMinigame::releaseReaction)
        .method("CheckFinish", &ArrowBoxMinigame::CheckFinish);
}

} // namespace game
