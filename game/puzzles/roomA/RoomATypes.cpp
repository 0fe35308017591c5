/*
 * Enters the dossier and the keypad frame in the type registry by name.
 */
#include "game/puzzles/roomA/RoomATypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomA/CustomDosijeA1.h"
#include "game/puzzles/roomA/KeypadFrame.h"

namespace game {

void registerRoomATypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<CustomDosijeA1, engine::Behaviour>("CustomDosijeA1")
        .field("reactionInvoked", &CustomDosijeA1::reactionInvoked)
        .method("DosijeClose", &CustomDosijeA1::DosijeClose);
    // Finish is registered because the frame's own code calls it only on a skip; a normal finish
    // has to come from outside.
    reg.addComponent<KeypadFrame, MiniGameInputController>("KeypadFrame")
        .method("Finish", &KeypadFrame::Finish);
}

} // namespace game
