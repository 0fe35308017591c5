/*
 * Describes the components of the turning puzzles to the engine's type registry: each entry pairs
 * a type and its base with a name, and names the members listed as fields. These names are plain
 * strings, so renaming a member in code leaves its registered name as it was. What a puzzle tracks
 * while running, such as its routine handle and the piece being moved, is not registered.
 */
#include "game/puzzles/turning/TurningTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/turning/Room_J5_DiscMinigame.h"
#include "game/puzzles/turning/Room_J5_DiscTrigger.h"
#include "game/puzzles/turning/SteppingPiece.h"
#include "game/puzzles/turning/SteppingPiecesMinigame.h"
#include "game/puzzles/turning/TurningDial.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"

namespace game {

void registerTurningTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The defaults of states and stepDegrees fit a safe dial; a disc has to set both, as 6 states
    // make a full circle only with steps of 60 degrees.
    reg.addComponent<TurningDial, engine::Behaviour>("TurningDial")
        .field("currentID", &TurningDial::currentID)
        .field("finalID", &TurningDial::finalID)
        .field("states", &TurningDial::states)
        .field("stepDegrees", &TurningDial::stepDegrees);
    reg.addComponent<TurningDialsMinigame, MiniGameInputController>("TurningDialsMinigame")
        .field("easeType", &TurningDialsMinigame::easeType)
        .field("allPieces", &TurningDialsMinigame::allPieces)
        .field("turnSeconds", &TurningDialsMinigame::turnSeconds)
        .field("settleFrames", &TurningDialsMinigame::settleFrames)
        .field("pressReaction", &TurningDialsMinigame::pressReaction)
        .field("turnedReaction", &TurningDialsMinigame::turnedReaction);
    reg.addComponent<Room_J5_DiscTrigger, engine::Behaviour>("Room_J5_DiscTrigger")
        .field("iconID", &Room_J5_DiscTrigger::iconID);
    // Lists just the members this class adds; allPieces, turnSeconds and the others it inherits
    // are registered with TurningDialsMinigame above.
    reg.addComponent<Room_J5_DiscMinigame, TurningDialsMinigame>("Room_J5_DiscMinigame")
        .field("triggerPoints", &Room_J5_DiscMinigame::triggerPoints)
        .field("feedbacks", &Room_J5_DiscMinigame::feedbacks)
        .field("puzzleLayerMask", &Room_J5_DiscMinigame::puzzleLayerMask);
    reg.addComponent<SteppingPiece, engine::Behaviour>("SteppingPiece")
        .field("currentID", &SteppingPiece::currentID)
        .field("finalID", &SteppingPiece::finalID)
        .field("customPositions", &SteppingPiece::customPositions);
    reg.addComponent<SteppingPiecesMinigame, MiniGameInputController>("SteppingPiecesMinigame")
        .field("allPieces", &SteppingPiecesMinigame::allPieces)
        .field("moveSeconds", &SteppingPiecesMinigame::moveSeconds)
        .field("pressReaction", &SteppingPiecesMinigame::pressReaction);
}

} // namespace game
