#include "game/puzzles/locks/LockTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/locks/ScrollWheel.h"
#include "game/puzzles/locks/ScrollWheelLock.h"

namespace game {

void registerLockTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ScrollWheel, engine::Behaviour>("ScrollWheel")
        .field("ID", &ScrollWheel::ID)
        .field("currentIndex", &ScrollWheel::currentIndex)
        .field("finishIndex", &ScrollWheel::finishIndex)
        .field("faces", &ScrollWheel::faces)
        .field("startPos", &ScrollWheel::startPos)
        .field("endPos", &ScrollWheel::endPos)
        .field("hidePos", &ScrollWheel::hidePos)
        .field("horizontal", &ScrollWheel::horizontal)
        .field("scrollSpeedFactor", &ScrollWheel::scrollSpeedFactor)
        .field("stepSeconds", &ScrollWheel::stepSeconds)
        .field("tapDirection", &ScrollWheel::tapDirection)
        .field("tapQueue", &ScrollWheel::tapQueue)
        .field("dragThreshold", &ScrollWheel::dragThreshold)
        .field("clickSound", &ScrollWheel::clickSound)
        .field("clickReaction", &ScrollWheel::clickReaction)
        .field("hintMarks", &ScrollWheel::hintMarks)
        .field("hintGuard", &ScrollWheel::hintGuard)
        .field("crossAtZero", &ScrollWheel::crossAtZero)
        .method("AllFinished", &ScrollWheel::AllFinished);
    reg.addComponent<ScrollWheelLock, MiniGameInputController>("ScrollWheelLock")
        .field("wheels", &ScrollWheelLock::wheels)
        .field("releaseReaction", &ScrollWheelLock::releaseReaction)
        .field("blockBackButton", &ScrollWheelLock::blockBackButton)
        .field("distinctFaces", &ScrollWheelLock::distinctFaces);
}

} // namespace game
