#include "game/room/mechanics/MechanicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/room/ClickableObject.h"
#include "game/room/InteractableObject.h"
#include "game/room/mechanics/CounterClickObject.h"
#include "game/room/mechanics/CounterController.h"
#include "game/room/mechanics/CounterObject.h"
#include "game/room/mechanics/FollowObject.h"
#include "game/room/mechanics/FollowObjectHolder.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/mechanics/MultiEventController.h"
#include "game/room/mechanics/MultipleReactionEventInvoker.h"
#include "game/room/mechanics/ParentChange.h"
#include "game/room/mechanics/ParentHolder.h"
#include "game/room/mechanics/KeypadSlot.h"
#include "game/room/mechanics/PuzzleSwitchPlacesController.h"
#include "game/level/minigame/MiniGameInputController.h"

namespace game {

void registerMechanicsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Keypad, InteractableObject>("Keypad")
        .field("code", &Keypad::code)
        .method("ShowHint", &Keypad::ShowHint);
    reg.addComponent<KeypadSlot, ClickableObject>("KeypadSlot")
        .field("startPos", &KeypadSlot::startPos)
        .field("endPos", &KeypadSlot::endPos)
        .method("CheckIfCorrect", &KeypadSlot::CheckIfCorrect);
    reg.addComponent<PuzzleSwitchPlacesController, MiniGameInputController>("PuzzleSwitchPlacesController")
        .field("allParts", &PuzzleSwitchPlacesController::allParts)
        .field("enableInteraction", &PuzzleSwitchPlacesController::enableInteraction)
        .field("switchPlacesOnClick", &PuzzleSwitchPlacesController::switchPlacesOnClick)
        .field("switchPlacesOnDrag", &PuzzleSwitchPlacesController::switchPlacesOnDrag)
        .field("distanceFromOtherPosition", &PuzzleSwitchPlacesController::distanceFromOtherPosition)
        .method("CheckFinish", &PuzzleSwitchPlacesController::CheckFinish);
    using Step = CounterController::SingleStep;
    reg.addRecord<Step>("SingleStep").field("target", &Step::target).field("repeat", &Step::repeat);
    reg.addComponent<CounterController, MiniGameInputController>("CounterController")
        .field("allSteps", &CounterController::allSteps)
        .field("followOrder", &CounterController::followOrder)
        .field("resetCounterOnMistake", &CounterController::resetCounterOnMistake)
        .field("checkCorrectionAtTheEnd", &CounterController::checkCorrectionAtTheEnd)
        .field("enableInteraction", &CounterController::enableInteraction)
        .field("myGameId", &CounterController::myGameId)
        .method("Finish", &CounterController::Finish);
    reg.addComponent<CounterObject, engine::Behaviour>("CounterObject")
        .method("Reset", &CounterObject::Reset)
        .method("Finish", &CounterObject::Finish);
    reg.addComponent<CounterClickObject, CounterObject>("CounterClickObject");
    using Awaited = MultipleReactionEventInvoker::ReactionEventPomClass;
    reg.addRecord<Awaited>("ReactionEventPomClass")
        .field("reactionEvent", &Awaited::reactionEvent)
        .field("delay", &Awaited::delay);
    reg.addComponent<MultipleReactionEventInvoker, engine::Behaviour>("MultipleReactionEventInvoker")
        .field("reactionEventList", &MultipleReactionEventInvoker::reactionEventList)
        .field("mainReactionEvent", &MultipleReactionEventInvoker::mainReactionEvent)
        .method("Subscribe", &MultipleReactionEventInvoker::Subscribe);
    reg.addComponent<MultiEventController, engine::Behaviour>("MultiEventController")
        .method("InvokeMultiEvent", &MultiEventController::InvokeMultiEvent);
    reg.addComponent<FollowObjectHolder, engine::Behaviour>("FollowObjectHolder")
        .field("followObjectId", &FollowObjectHolder::followObjectId);
    reg.addComponent<FollowObject, engine::Behaviour>("FollowObject")
        .field("followObjectId", &FollowObject::followObjectId)
        .field("followOnEnable", &FollowObject::followOnEnable)
        .field("followWithOffset", &FollowObject::followWithOffset)
        .field("followRotation", &FollowObject::followRotation)
        .field("followScale", &FollowObject::followScale)
        .field("offset", &FollowObject::offset)
        .method("StartFallow", &FollowObject::StartFallow)
        .method("StopFallow", &FollowObject::StopFallow)
        .method("ReturnToOriginal", &FollowObject::ReturnToOriginal);
    reg.addComponent<ParentHolder, engine::Behaviour>("ParentHolder").field("parentId", &ParentHolder::parentId);
    reg.addComponent<ParentChange, engine::Behaviour>("ParentChange")
        .field("parentId", &ParentChange::parentId)
        .field("localPositionInParent", &ParentChange::localPositionInParent)
        .method("ReturnToOriginalParent", &ParentChange::ReturnToOriginalParent);
}

} // namespace game
