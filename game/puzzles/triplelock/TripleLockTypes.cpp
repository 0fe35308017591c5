/*
 * Gives the triple lock's classes and their data fields string names in the engine's type
 * registry. The strings are separate from the C++ names, so a renamed member keeps its old entry
 * until the string is changed too.
 */
#include "game/puzzles/triplelock/TripleLockTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/triplelock/TripleLockMinigame.h"

namespace game {

void registerTripleLockTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<TripleLockDial, engine::Behaviour>("TripleLockDial")
        .field("rotatePieceID", &TripleLockDial::rotatePieceID);
    reg.addComponent<TripleLockButton, engine::Behaviour>("TripleLockButton").field("ID", &TripleLockButton::ID);
    // Of the methods only CheckFinish is registered; the snap state and the held dial are left out
    // as running values.
    reg.addComponent<TripleLockMinigame, MiniGameInputController>("TripleLockMinigame")
        .field("mainOrder", &TripleLockMinigame::mainOrder)
        .field("currentCombination", &TripleLockMinigame::currentCombination)
        .field("finalCombination", &TripleLockMinigame::finalCombination)
        .field("finalOrderLines", &TripleLockMinigame::finalOrderLines)
        .field("displayNumbers", &TripleLockMinigame::displayNumbers)
        .field("lerpDuration", &TripleLockMinigame::lerpDuration)
        .method("CheckFinish", &TripleLockMinigame::CheckFinish);
}

} // namespace game
