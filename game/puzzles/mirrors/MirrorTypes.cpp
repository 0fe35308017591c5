/*
 * Enters the mirror and pigpen components in the engine's type registry, tying string names to
 * their fields and methods. registerMirrorTypes keeps no state of its own: it fetches the shared
 * registry and adds each class in turn with its base class, then its members. A string has to
 * match what its users spell, since the compiler does not check it against the member beside it.
 */
#include "game/puzzles/mirrors/MirrorTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/mirrors/Room_R2_MirrorMG.h"
#include "game/puzzles/mirrors/Room_R2_PigPenController.h"

namespace game {

void registerMirrorTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_R2_MirrorMG, engine::Behaviour>("Room_R2_MirrorMG")
        .field("mirrorOneIndex", &Room_R2_MirrorMG::mirrorOneIndex)
        .field("mirrorTwoIndex", &Room_R2_MirrorMG::mirrorTwoIndex)
        .field("mirrorOnePieces", &Room_R2_MirrorMG::mirrorOnePieces)
        .field("mirrorTwoPieces", &Room_R2_MirrorMG::mirrorTwoPieces)
        .field("lightBeams", &Room_R2_MirrorMG::lightBeams)
        .field("mirrorPlaced", &Room_R2_MirrorMG::mirrorPlaced)
        .method("MirrorOneClicked", &Room_R2_MirrorMG::MirrorOneClicked).fromData()
        .method("MirrorTwoClicked", &Room_R2_MirrorMG::MirrorTwoClicked).fromData()
        .method("MirrorPlaced", &Room_R2_MirrorMG::MirrorPlaced).fromData()
        .method("CheckLight", &Room_R2_MirrorMG::CheckLight);
    reg.addComponent<Room_R2_PigPenRotatePiece, engine::Behaviour>("Room_R2_PigPenRotatePiece")
        .field("limitAngles", &Room_R2_PigPenRotatePiece::limitAngles);
    // "Restart" is also the name the controller passes to invoke for its delayed wipe, so the two
    // spellings must change together. The word to be written, correctLetter, is not registered
    // here and keeps the default from the class.
    reg.addComponent<Room_R2_PigPenController, MiniGameInputController>("Room_R2_PigPenController")
        .field("PigPenSlots", &Room_R2_PigPenController::PigPenSlots)
        .field("lerpDuration", &Room_R2_PigPenController::lerpDuration)
        .field("currentIndex", &Room_R2_PigPenController::currentIndex)
        .field("restarting", &Room_R2_PigPenController::restarting)
        .method("Restart", &Room_R2_PigPenController::Restart)
        .method("SetLetter", &Room_R2_PigPenController::SetLetter)
        .method("CheckFinish", &Room_R2_PigPenController::CheckFinish);
}

} // namespace game
