/*
 * Pairs the names data uses with C++ types, their bases and pointers to their members, all in the
 * engine's one type registry. registerMechanicsTypes is the entry point: it registers the keypad,
 * counter, event, follow and parent types itself, then passes the same registry to three local
 * helpers for the rest. Strings and members are independent of each other: renaming a member in
 * C++ leaves the registered name as it was, while changing a string changes the name data has to
 * use.
 */
#include "game/room/mechanics/MechanicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/room/ClickableObject.h"
#include "game/room/DraggableObject.h"
#include "game/room/InteractableObject.h"
#include "game/room/mechanics/CounterClickObject.h"
#include "game/room/mechanics/CounterController.h"
#include "game/room/mechanics/CounterObject.h"
#include "game/room/mechanics/FollowObject.h"
#include "game/room/mechanics/FollowObjectHolder.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/mechanics/MultiEventController.h"
#include "game/room/mechanics/MyMultiEvent.h"
#include "game/room/mechanics/MultipleReactionEventInvoker.h"
#include "game/room/mechanics/ParentChange.h"
#include "game/room/mechanics/ParentHolder.h"
#include "game/room/mechanics/KeypadSlot.h"
#include "game/room/mechanics/PuzzleSwitchPlacesController.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/DraggableOnBezierObject.h"
#include "game/room/mechanics/DraggableOnLineObject.h"
#include "game/room/mechanics/MoveOnClickPingPong.h"
#include "game/room/mechanics/OnEnterExitInteractable.h"
#include "game/room/mechanics/PuzzleClassicController.h"
#include "game/room/mechanics/PuzzleClassicPart.h"
#include "game/room/mechanics/RotatableOnArcObject.h"
#include "game/room/mechanics/ShakeObject.h"
#include "game/room/mechanics/SimpleRotatableObject.h"
#include "game/room/mechanics/StayingInTimeObject.h"
#include "game/room/mechanics/StayingOnMoveObject.h"
#include "game/room/mechanics/SwipeObject.h"
#include "game/room/mechanics/TargetShootingObject.h"
#include "game/room/mechanics/TargetSpotObject.h"

namespace game {

namespace {

// Each entry takes a pointer to a member, so removing or renaming a listed member stops the build
// here and does not first show up when data is loaded.
void registerGestureTypes(engine::TypeRegistry& reg) {
    reg.addComponent<RotatableOnArcObject, InteractableObject>("RotatableOnArcObject")
        .field("pivotPosition", &RotatableOnArcObject::pivotPosition)
        .field("arcAngle", &RotatableOnArcObject::arcAngle)
        .field("arcStartAngle", &RotatableOnArcObject::arcStartAngle)
        .field("rotateImage", &RotatableOnArcObject::rotateImage)
        .field("angleOffset", &RotatableOnArcObject::angleOffset)
        .field("allowFree", &RotatableOnArcObject::allowFree)
        .method("ResetArc", &RotatableOnArcObject::ResetArc);
    reg.addComponent<SimpleRotatableObject, InteractableObject>("SimpleRotatableObject")
        .field("enableRotation", &SimpleRotatableObject::enableRotation)
        .field("positionPivotOffset", &SimpleRotatableObject::positionPivotOffset)
        .field("limitAngles", &SimpleRotatableObject::limitAngles)
        .field("minAngle", &SimpleRotatableObject::minAngle)
        .field("maxAngle", &SimpleRotatableObject::maxAngle);
    // The base given is SimpleRotatableObject, registered just above, and its rotation fields are
    // not listed a second time. If the class gets another parent, the second template argument has
    // to change with it.
    reg.addComponent<TargetShootingObject, SimpleRotatableObject>("TargetShootingObject")
        .field("delayBetweenTwoShots", &TargetShootingObject::delayBetweenTwoShots)
        .field("objectToShoot", &TargetShootingObject::objectToShoot)
        .field("speed", &TargetShootingObject::speed)
        .field("anchor", &TargetShootingObject::anchor)
        .field("targetingStarted", &TargetShootingObject::targetingStarted)
        .field("fired", &TargetShootingObject::fired)
        .field("ammoHolder", &TargetShootingObject::ammoHolder)
        .field("instantiateDelay", &TargetShootingObject::instantiateDelay)
        .field("fireEventDelay", &TargetShootingObject::fireEventDelay)
        .method("InstantiateProjectile", &TargetShootingObject::InstantiateProjectile)
        .method("FireEvent", &TargetShootingObject::FireEvent);
    // Registered by name and base alone; a new member that data should reach has to be added here
    // as well as in the class.
    reg.addComponent<TargetSpotObject, InteractableObject>("TargetSpotObject");
    reg.addComponent<SwipeObject, InteractableObject>("SwipeObject").method("ObjectSwiped", &SwipeObject::ObjectSwiped);
    reg.addComponent<ShakeObject, InteractableObject>("ShakeObject").method("Shake", &ShakeObject::Shake);
    // StayedInObject is registered for this type and for the next one, each time bound to that
    // class's own member. Neither type is given as the other's base, so both entries are needed.
    reg.addComponent<StayingInTimeObject, DraggableObject>("StayingInTimeObject")
        .field("repeatTime", &StayingInTimeObject::repeatTime)
        .method("StayedInObject", &StayingInTimeObject::StayedInObject);
    reg.addComponent<StayingOnMoveObject, DraggableObject>("StayingOnMoveObject")
        .field("minimumTimeBetweenMoves", &StayingOnMoveObject::minimumTimeBetweenMoves)
        .method("StayedInObject", &StayingOnMoveObject::StayedInObject);
    using Trigger = OnEnterExitInteractable::TriggerEvent;
    // The alias only shortens the nested type's name in C++. The registered name is the plain
    // string, without the enclosing class, and the record comes before the component whose
    // triggerEvents list is registered next.
    reg.addRecord<Trigger>("TriggerEvent")
        .field("interactableName", &Trigger::interactableName)
        .field("onEnterTrigger", &Trigger::onEnterTrigger)
        .field("onExitTrigger", &Trigger::onExitTrigger);
    reg.addComponent<OnEnterExitInteractable, DraggableObject>("OnEnterExitInteractable")
        .field("triggerEvents", &OnEnterExitInteractable::triggerEvents);
    // The registered name has an underscore that the class name lacks, and it is the same text the
    // class uses as its log tag. `speed` holds seconds per move, so a larger value is slower, and
    // both positions are local to the parent.
    reg.addComponent<MoveOnClickPingPong, ClickableObject>("MoveOnClick_PingPong")
        .field("speed", &MoveOnClickPingPong::speed)
        .field("pos1", &MoveOnClickPingPong::pos1)
        .field("pos2", &MoveOnClickPingPong::pos2)
        .method("MoveToEndPos", &MoveOnClickPingPong::MoveToEndPos)
        .method("MoveToStartPos", &MoveOnClickPingPong::MoveToStartPos);
}

// Neither of these two types has DraggableObject as its base, whatever their names suggest: one is
// registered on ClickableObject, the other directly on InteractableObject.
void registerPathTypes(engine::TypeRegistry& reg) {
    // MoveToEndPos and MoveToEndPosNew are two separate members under two separate names; keep
    // each string with its own pointer, since data that names one does not get the other.
    reg.addComponent<DraggableOnLineObject, ClickableObject>("DraggableOnLineObject")
        .field("xIsPreferred", &DraggableOnLineObject::xIsPreferred)
        .field("startPosition", &DraggableOnLineObject::startPosition)
        .field("endPosition", &DraggableOnLineObject::endPosition)
        .field("value", &DraggableOnLineObject::value)
        .field("triggerPoint", &DraggableOnLineObject::triggerPoint)
        .field("moveOnClick", &DraggableOnLineObject::moveOnClick)
        .method("MoveToStartPos", &DraggableOnLineObject::MoveToStartPos)
        .method("MoveToEndPosNew", &DraggableOnLineObject::MoveToEndPosNew)
        .method("MoveToEndPos", &DraggableOnLineObject::MoveToEndPos)
        .method("ReturnToStartPosition", &DraggableOnLineObject::ReturnToStartPosition);
    // ReturnToStartPosition appears here as well as on the line type above. The two classes don't
    // derive from each other, so each entry binds its own version.
    reg.addComponent<DraggableOnBezierObject, InteractableObject>("DraggableOnBezierObject")
        .field("startPoint", &DraggableOnBezierObject::startPoint)
        .field("startTangent", &DraggableOnBezierObject::startTangent)
        .field("endTangent", &DraggableOnBezierObject::endTangent)
        .field("endPoint", &DraggableOnBezierObject::endPoint)
        .field("precision", &DraggableOnBezierObject::precision)
        .field("drawLine", &DraggableOnBezierObject::drawLine)
        .field("bezierFollowType", &DraggableOnBezierObject::bezierFollowType)
        .field("dontMoveOnStart", &DraggableOnBezierObject::dontMoveOnStart)
        .field("isInZoomZone", &DraggableOnBezierObject::isInZoomZone)
        .method("RefreshBezier", &DraggableOnBezierObject::RefreshBezier)
        .method("ReturnToStartPosition", &DraggableOnBezierObject::ReturnToStartPosition);
}

// The connection record is registered ahead of the controller that lists allConnections. Unlike
// the controller, the part is a plain Behaviour and exposes a single field.
void registerJigsawTypes(engine::TypeRegistry& reg) {
    using Joint = PuzzleClassicController::ConnectionPuzzleClassic;
    reg.addRecord<Joint>("ConnectionPuzzleClassic")
        .field("part1", &Joint::part1)
        .field("part2", &Joint::part2)
        .field("connector", &Joint::connector)
        .field("connected", &Joint::connected);
    // Data must spell connectOnRelese exactly as here; the string is the name it is found by, so
    // changing it needs the same change in the data.
    reg.addComponent<PuzzleClassicController, MiniGameInputController>("PuzzleClassicController")
        .field("allConnections", &PuzzleClassicController::allConnections)
        .field("connectionOffset", &PuzzleClassicController::connectionOffset)
        .field("rotateOnClickAngle", &PuzzleClassicController::rotateOnClickAngle)
        .field("connectOnRelese", &PuzzleClassicController::connectOnRelese)
        .field("myGameId", &PuzzleClassicController::myGameId)
        .field("maxLayer", &PuzzleClassicController::maxLayer);
    reg.addComponent<PuzzleClassicPart, engine::Behaviour>("PuzzleClassicPart")
        .field("finalLocalPosition", &PuzzleClassicPart::finalLocalPosition);
}

} // namespace

// The registry is fetched once and handed on by reference, so the helpers add to the same instance
// as the calls below.
void registerMechanicsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Only the code comes from data; the slots are collected from the children in Keypad::start.
    // ShowHint can be called by name at any time and does nothing once the keypad is solved. Check
    // is not listed, as KeypadSlot::Click calls it directly.
    reg.addComponent<Keypad, InteractableObject>("Keypad")
        .field("code", &Keypad::code)
        .method("ShowHint", &Keypad::ShowHint);
    // The two indices are not listed: Keypad::start hands out correctIndex, and the slot's own
    // start sets currentIndex to 0. CheckIfCorrect called by name only refreshes the slot's flag;
    // it does not make the Keypad check the row.
    reg.addComponent<KeypadSlot, ClickableObject>("KeypadSlot")
        .field("startPos", &KeypadSlot::startPos)
        .field("endPos", &KeypadSlot::endPos)
        .method("CheckIfCorrect", &KeypadSlot::CheckIfCorrect);
    // This controller and the counter and jigsaw controllers name MiniGameInputController as their
    // base, while the keypad above is an InteractableObject that stands in the room.
    reg.addComponent<PuzzleSwitchPlacesController, MiniGameInputController>("PuzzleSwitchPlacesController")
        .field("allParts", &PuzzleSwitchPlacesController::allParts)
        .field("enableInteraction", &PuzzleSwitchPlacesController::enableInteraction)
        .field("switchPlacesOnClick", &PuzzleSwitchPlacesController::switchPlacesOnClick)
        .field("switchPlacesOnDrag", &PuzzleSwitchPlacesController::switchPlacesOnDrag)
        .field("distanceFromOtherPosition", &PuzzleSwitchPlacesController::distanceFromOtherPosition)
        .method("CheckFinish", &PuzzleSwitchPlacesController::CheckFinish);
    using Step = CounterController::SingleStep;
    // SingleStep is nested in CounterController and is registered before it, ahead of the allSteps
    // field.
    reg.addRecord<Step>("SingleStep").field("target", &Step::target).field("repeat", &Step::repeat);
    reg.addComponent<CounterController, MiniGameInputController>("CounterController")
        .field("allSteps", &CounterController::allSteps)
        .field("followOrder", &CounterController::followOrder)
        .field("resetCounterOnMistake", &CounterController::resetCounterOnMistake)
        .field("checkCorrectionAtTheEnd", &CounterController::checkCorrectionAtTheEnd)
        .field("enableInteraction", &CounterController::enableInteraction)
        .field("myGameId", &CounterController::myGameId)
        .method("Finish", &CounterController::Finish);
    // Reset and Finish are registered on the base type. CounterClickObject names CounterObject as
    // its base and adds no members of its own to the registry.
    reg.addComponent<CounterObject, engine::Behaviour>("CounterObject")
        .method("Reset", &CounterObject::Reset)
        .method("Finish", &CounterObject::Finish);
    reg.addComponent<CounterClickObject, CounterObject>("CounterClickObject");
    using Awaited = MultipleReactionEventInvoker::ReactionEventPomClass;
    // One entry of reactionEventList, registered under the nested class's own name; the alias
    // exists only in this function.
    reg.addRecord<Awaited>("ReactionEventPomClass")
        .field("reactionEvent", &Awaited::reactionEvent)
        .field("delay", &Awaited::delay);
    reg.addComponent<MultipleReactionEventInvoker, engine::Behaviour>("MultipleReactionEventInvoker")
        .field("reactionEventList", &MultipleReactionEventInvoker::reactionEventList)
        .field("mainReactionEvent", &MultipleReactionEventInvoker::mainReactionEvent)
        .method("Subscribe", &MultipleReactionEventInvoker::Subscribe);
    // MyMultiEvent is a record, a value held inside a component, and MultiEventController below
    // exposes one as its multiEvent field.
    reg.addRecord<MyMultiEvent>("MyMultiEvent").field("calls", &MyMultiEvent::calls);
    reg.addComponent<MultiEventController, engine::Behaviour>("MultiEventController")
        .field("multiEvent", &MultiEventController::multiEvent)
        .method("InvokeMultiEvent", &MultiEventController::InvokeMultiEvent);
    // Find compares ids with ==, so this id and a follower's must match character for character,
    // including case: "Door" is not found by "door".
    reg.addComponent<FollowObjectHolder, engine::Behaviour>("FollowObjectHolder")
        .field("followObjectId", &FollowObjectHolder::followObjectId);
    // `target` is left out because update() fills it from the holder it finds. A registered
    // `offset` lasts only with followWithOffset off; otherwise it is overwritten when the holder
    // is found. The method names must be spelled in data as they are here, StartFallow and
    // StopFallow included.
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
    // The holder and the changer both register a field called parentId, each bound to its own
    // class.
    reg.addComponent<ParentHolder, engine::Behaviour>("ParentHolder").field("parentId", &ParentHolder::parentId);
    reg.addComponent<ParentChange, engine::Behaviour>("ParentChange")
        .field("parentId", &ParentChange::parentId)
        .field("localPositionInParent", &ParentChange::localPositionInParent)
        .method("ReturnToOriginalParent", &ParentChange::ReturnToOriginalParent);
    // A new helper has to be called from here too, or its types never reach the registry.
    registerGestureTypes(reg);
    registerPathTypes(reg);
    registerJigsawTypes(reg);
}

} // namespace game
