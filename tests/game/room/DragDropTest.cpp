// Dragging room objects and dropping them on targets: pointer following,
// the droppable's target list and release, the on-drop companion, drops on
// entering, and the enter and exit events, all through the input hub.
#include "DragDropTestUtil.h"

#include "engine/scene/SceneLoader.h"
#include "game/room/CollectableObject.h"
#include "game/room/DraggableObject.h"
#include "game/room/DraggableOnDropObject.h"
#include "game/room/DropSpotPriority.h"
#include "game/room/DroppableObject.h"
#include "game/room/DroppableOnEnterObject.h"

using namespace dragdrop_test;

namespace {

// Plays whole drags through the hub and checks the result in three places: the object's position
// and active state, the drop and click events read with takeDropped(), and the rule engine's
// reactions read with take(). Both reads hand over only what came since the last one, so an entry
// left unread turns up in the next check. Triggers notice a move only in the frames that moveTo()
// runs, so input and frames have to alternate. Tests with several cases keep them apart by place
// or by destroying the object.
void expectAt(engine::GameObject* go, Vec3 expected, const std::string& what = {}) {
    const Vec3 p = go->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(p.z, expected.z, 1e-3) << what;
}

} // namespace

class DragDropTest : public DragDropFixture {};

TEST_F(DragDropTest, ADraggedObjectFollowsThePointerAndKeepsItsZ) {
    auto* box = withKinds<game::DraggableObject, game::DraggableOnDropObject>(roomObject("Box", {-3, 0, 5}));
    step();
    // Gripped off centre: the object lies (0.25, -0.25) from the pointer and must keep that
    // offset, so the pointer at (-1.25, 1.25) puts it at (-1, 1). A drag that snapped the centre
    // to the pointer would fail here.
    press({-3.25f, 0.25f});
    moveTo({-1.25f, 1.25f});
    expectAt(box, {-1, 1, 5}, "the grip point stays under the pointer");
    moveTo({-3.25f, -0.75f});
    expectAt(box, {-3, -1, 5});
    release({-3.25f, -0.75f});
    EXPECT_TRUE(box->activeSelf()) << "a drop kind on the object decides the release";

    auto* cup = withKinds<game::DraggableObject>(roomObject("Cup", {3, 0, 2}));
    step();
    drag({3, 0}, {3, -2});
    EXPECT_FALSE(cup->activeSelf()) << "a plain draggable is hidden on release";
    EXPECT_TRUE(takeDropped().empty());
}

TEST_F(DragDropTest, AnItemPulledOutOfTheBarSitsUnderThePointer) {
    auto* key = withKinds<game::DroppableObject>(roomObject("Key", {0, -4, 7}));
    key->setActive(false);
    hub->Pressed(screen({6, 4})); // the press began on the bar
    controller->StartDraggingFromInventory(item("Key"), screen({5, 3}));
    step();
    moveTo({-2, 1.5f});
    // Unlike a press on the object itself there is no grip offset: the drag started at (5, 3), yet
    // the key's centre lands exactly on the pointer. Only z comes from the room position.
    expectAt(key, {-2, 1.5f, 7});
    release({-2, 1.5f});
    EXPECT_FALSE(key->activeSelf()) << "released over nothing, with no inventory bar in the scene";

    // The bar is created here and not in SetUp(), so the first half runs without one and this half
    // can show the release clearing its selection.
    selectInBar("Key");
    step();
    hub->Pressed(screen({6, 4}));
    controller->StartDraggingFromInventory(item("Key"), screen({5, 3}));
    moveTo({2, -1});
    expectAt(key, {2, -1, 7});
    release({2, -1});
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(bar->selected.get(), nullptr) << "the item is deselected";
    EXPECT_TRUE(takeDropped().empty());
}

TEST_F(DragDropTest, AnObjectStillToBeCollectedCannotBeDraggedUntilItLeavesTheBar) {
    auto* key = withKinds<game::CollectableObject, game::DroppableObject>(roomObject("Key", {-3, 0, 0}));
    auto* droppable = key->getComponent<game::DroppableObject>();
    step();
    // The first frame switches the droppable off because a collectable is still active on the same
    // object.
    EXPECT_FALSE(droppable->isActive);

    key->setActive(false); // collected
    hub->Pressed(screen({6, 4}));
    controller->StartDraggingFromInventory(item("Key"), screen({5, 3}));
    step();
    // Starting the drag swaps the two: the collectable goes off and the droppable on, which is
    // what lets the key follow the pointer below.
    EXPECT_FALSE(key->getComponent<game::CollectableObject>()->isActive);
    EXPECT_TRUE(droppable->isActive);
    moveTo({1, 1});
    expectAt(key, {1, 1, 0});

    release({1, 1});

    // Put away before it ever started: it starts when the drag shows it.
    auto* pot = roomObject("Pot", {3, 0, 0});
    pot->setActive(false);
    withKinds<game::CollectableObject, game::DroppableObject>(pot);
    hub->Pressed(screen({6, 4}));
    controller->StartDraggingFromInventory(item("Pot"), screen({5, 3}));
    // The pot's components start in this frame, after the drag has switched the droppable on; that
    // late start must not switch it off again, as the start did for the key.
    step();
    EXPECT_TRUE(pot->getComponent<game::DroppableObject>()->isActive);
    moveTo({-1, -1});
    expectAt(pot, {-1, -1, 0});
}

TEST_F(DragDropTest, APriorityPutsATargetAheadOfOnesEnteredEarlier) {
    struct Case {
        const char* what;
        int priority; // -100: no priority component
        const char* winner;
    };
    // Both spots accept the key, so only the order of the target list picks the winner. The
    // priority acts as the lock's index in that list, which holds just the shelf when the lock is
    // entered: 0 puts it before the shelf, 1 after it, 5 is cut to the end and -1 counts as 0.
    const Case cases[] = {
        {"no priority: the order entered", -100, "Key on Shelf"},
        {"priority 0: tested first", 0, "Key on Lock"},
        {"priority 1: second of two", 1, "Key on Shelf"},
        {"priority past the end: last", 5, "Key on Shelf"},
        {"negative priority: first, with a warning", -1, "Key on Lock"},
    };
    float y = 0;
    for (const Case& c : cases) {
        load(dropsLevel({{"Key", "Shelf"}, {"Key", "Lock"}}));
        engine::LogCapture log;
        spot("Shelf", {0, y});
        auto* lock = spot("Lock", {1.5f, y});
        if (c.priority != -100) lock->gameObject()->addComponent<game::DropSpotPriority>()->priority = c.priority;
        auto* key = withKinds<game::DroppableObject>(roomObject("Key", {-4, y, 0}));
        step();
        press({-4, y});
        // The shelf spans x from -1 to 1 and the lock from 0.5 to 2.5. The key, one unit wide,
        // covers -1.5 to -0.5 here and 0 to 1 after the next move, so the shelf is entered first.
        moveTo({-1, y}); // over the shelf only
        moveTo({0.5f, y}); // over both
        EXPECT_EQ(key->getComponent<game::DroppableObject>()->colliders.size(), 2u) << c.what;
        release({0.5f, y});
        EXPECT_EQ(takeDropped(), Log{c.winner}) << c.what;
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "negative drop priority"), c.priority == -1) << c.what;
        // The spots of earlier cases stay in the world; six units are well clear of their 2 x 2
        // boxes.
        y += 6;
    }
}

TEST_F(DragDropTest, AGoodDropGoesToTheFirstAcceptingTargetOnce) {
    load(dropsLevel({{"Key", "Lock"}, {"Key", "Chest"}}));
    // The vase is in no drop condition, so the level refuses it; it is placed to be entered before
    // the lock.
    spot("Vase", {0, 0});
    spot("Lock", {1.5f, 0});
    auto* key = withKinds<game::DroppableObject>(roomObject("Key", {-4, 0, 0}));
    auto* droppable = key->getComponent<game::DroppableObject>();
    step();
    press({-4, 0});
    moveTo({-1, 0});
    moveTo({0.5f, 0});
    release({0.5f, 0});
    EXPECT_EQ(takeDropped(), Log{"Key on Lock"}) << "the refused vase entered first is passed over";
    EXPECT_EQ(take(), Log{"Key-Lock/Normal"});
    EXPECT_TRUE(droppable->colliders.empty());
    EXPECT_FALSE(key->activeSelf());
    step(3);
    EXPECT_TRUE(takeDropped().empty()) << "leaving the targets while hidden drops nothing";

    // A target that is no drop spot is reported with its own interactable.
    auto* chest = withKinds<game::ClickEventObject>(roomObject("Chest", {0, 6, 0}, {2, 2}));
    // Drop spots turn their own collider into a trigger when they start; the chest has no drop
    // spot, so the test does it.
    chest->getComponent<engine::BoxCollider2D>()->isTrigger = true;
    key->transform().setPosition({-4, 6, 0});
    key->setActive(true);
    step();
    drag({-4, 6}, {0, 6});
    EXPECT_EQ(takeDropped(), Log{"Key on Chest"});
    EXPECT_EQ(take(), Log{"Key-Chest/Normal"});
}

TEST_F(DragDropTest, ARefusedDropRaisesNothingAndHidesTheObject) {
    load(dropsLevel({{"Key", "Lock"}}));
    spot("Vase", {0, 0});
    auto* key = withKinds<game::DroppableObject>(roomObject("Key", {-4, 0, 0}));
    selectInBar("Key");
    step();
    press({-4, 0});
    moveTo({0, 0});
    // A refusing target is listed while the object is over it and turned down only on release, so
    // the empty list checked further down is the release's work.
    ASSERT_EQ(key->getComponent<game::DroppableObject>()->colliders.size(), 1u);
    // Forgets any vibration from the press and the move, so that the comparison below sees the
    // release alone.
    doubles.vibration->felt.clear();
    release({0, 0});
    EXPECT_TRUE(takeDropped().empty());
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(key->getComponent<game::DroppableObject>()->colliders.empty());
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(bar->selected.get(), nullptr) << "the item is deselected and stays in the bar";
    EXPECT_EQ(doubles.vibration->felt, std::vector{platform::VibrationCall::pattern({0, 50, 50, 50})})
        << "the refusal vibration";
}

TEST_F(DragDropTest, TheOnDropCompanionTestsOnReleaseAndCanReturnToOrigin) {
    struct Case {
        const char* what;
        bool returnToOrigin;
        bool disableOnDrop;
        Vec2 to;
        const char* drop; // empty: none
        bool visible;
        Vec2 endsAt;
    };
    // The socket (0, 0) accepts the plug, the hook (0, 4) refuses it.
    const Case cases[] = {
        {"good drop stays where dropped", true, false, {0, 0}, "Plug on Socket", true, {0, 0}},
        {"refused: back to origin", true, false, {0, 4}, "", true, {-4, 0}},
        {"over nothing: back to origin", true, false, {0, -4}, "", true, {-4, 0}},
        {"refused, no return: stays", false, false, {0, 4}, "", true, {0, 4}},
        {"good drop with disableOnDrop: hidden", false, true, {0, 0}, "Plug on Socket", false, {0, 0}},
    };
    spot("Socket", {0, 0});
    spot("Hook", {0, 4});
    for (const Case& c : cases) {
        // Loaded for each case so that the plug's drop condition is open again, whatever the case
        // before did to it.
        load(dropsLevel({{"Plug", "Socket"}}));
        auto* plug = withKinds<game::DraggableObject, game::DraggableOnDropObject>(roomObject("Plug", {-4, 0, 0}));
        auto* onDrop = plug->getComponent<game::DraggableOnDropObject>();
        onDrop->returnToOrigin = c.returnToOrigin;
        onDrop->disableOnDrop = c.disableOnDrop;
        step();
        // Pressed at its centre, the plug has no grip offset, so one that stays ends exactly at
        // `to`.
        drag({-4, 0}, c.to);
        EXPECT_EQ(takeDropped(), *c.drop ? Log{c.drop} : Log{}) << c.what;
        EXPECT_EQ(plug->activeSelf(), c.visible) << c.what;
        if (c.visible) expectAt(plug, {c.endsAt.x, c.endsAt.y, 0}, c.what);
        EXPECT_TRUE(onDrop->colliders.empty()) << c.what;
        // Destroyed and stepped before the log is emptied, so that nothing raised by the plug's
        // removal reaches the next case.
        world().destroy(plug);
        step();
        takeDropped();
    }
}

TEST_F(DragDropTest, InvokeOnEnterDropsAsSoonAsAnAcceptingTargetIsEntered) {
    load(dropsLevel({{"Plug", "Socket"}}));
    spot("Hook", {0, 4});
    spot("Socket", {0, 0});
    auto* plug = withKinds<game::DraggableObject, game::DraggableOnDropObject>(roomObject("Plug", {-4, 0, 0}));
    auto* onDrop = plug->getComponent<game::DraggableOnDropObject>();
    onDrop->invokeOnEnter = true;
    step();
    press({-4, 0});
    moveTo({0, 4});
    EXPECT_TRUE(takeDropped().empty()) << "a refusing target is neither dropped on nor listed";
    // DroppableObject, by contrast, lists a refusing target until the release.
    EXPECT_TRUE(onDrop->colliders.empty());
    moveTo({0, 0});
    EXPECT_EQ(takeDropped(), Log{"Plug on Socket"}) << "before the release";
    EXPECT_EQ(take(), Log{"Plug-Socket/Normal"});
    release({0, 0});
    EXPECT_TRUE(takeDropped().empty()) << "the release drops nothing more";
    EXPECT_TRUE(plug->activeSelf());
}

TEST_F(DragDropTest, ADroppableOnEnterReportsEveryDropSpotItEnters) {
    load(dropsLevel({{"Ball", "Basket"}}));
    auto* wall = withKinds<game::ClickEventObject>(roomObject("Wall", {0, 4, 0}, {2, 2}));
    // Made a trigger so that the ball's entry is noticed at all; the wall is then passed over for
    // want of a drop spot, not for want of contact.
    wall->getComponent<engine::BoxCollider2D>()->isTrigger = true;
    spot("Basket", {0, 0});
    auto* ball = withKinds<game::DroppableOnEnterObject>(roomObject("Ball", {-4, 4, 0}));
    step();
    press({-4, 4});
    moveTo({0, 4});
    EXPECT_TRUE(takeDropped().empty()) << "an interactable that is no drop spot";
    moveTo({0, 0});
    EXPECT_EQ(takeDropped(), Log{"Ball on Basket"});
    EXPECT_EQ(take(), Log{"Ball-Basket/Normal"});
    step(3);
    EXPECT_TRUE(takeDropped().empty()) << "staying inside raises nothing more";
    release({0, 0});
    EXPECT_FALSE(ball->activeSelf());

    // A refused spot is reported too: the rule engine decides.
    auto* toy = withKinds<game::DroppableOnEnterObject>(roomObject("Toy", {-4, 8, 0}));
    spot("Bin", {0, 8});
    step();
    press({-4, 8});
    moveTo({0, 8});
    EXPECT_EQ(takeDropped(), Log{"Toy on Bin"});
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(toy->getComponent<game::DroppableOnEnterObject>()->CurrentDropSpotTrigger(), nullptr)
        << "hidden by the rule engine, it left the spot";
}

namespace {

// The scene wires both sides of an entry. The lock's events switch the lamp for the key and the
// bell for the coin; the key's own events raise reactions, and the plug's switch the bulb. Two
// entries must stay silent: the coin's, whose useEnterExitEvents is not set, and the key's for a
// door that is not in the scene. The test picks objects by their place in this list (0 lamp, 1
// bell, 2 bulb, 6 plug), so inserting one shifts those indices.
const char* const kTriggerScene = R"({"name": "Triggers", "objects": [
  {"name": "Lamp", "active": false},
  {"name": "Bell", "active": false},
  {"name": "Bulb", "active": false},
  {"name": "Lock", "components": [
     {"type": "BoxCollider2D", "fields": {"size": [2, 2]}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Lock"}},
     {"type": "DropSpotObject", "fields": {"useEnterExitEvents": true, "triggerEvents": [
        {"interactableName": "Key",
         "onTriggerEnter": {"calls": [{"target": {"path": "Lamp"}, "method": "SetActive", "argument": true}]},
         "onTriggerExit": {"calls": [{"target": {"path": "Lamp"}, "method": "SetActive", "argument": false}]}},
        {"interactableName": "Coin",
         "onTriggerEnter": {"calls": [{"target": {"path": "Bell"}, "method": "SetActive", "argument": true}]}}]}}]},
  {"name": "Key", "position": [-4, 0], "components": [
     {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Key"}},
     {"type": "DroppableObject", "fields": {"useEnterExitEvents": true, "triggerEvents": [
        {"interactableName": "Lock", "onEnterReactionID": "keyNear", "onExitReactionID": "keyAway"},
        {"interactableName": "Door", "onEnterReactionID": "never"}]}}]},
  {"name": "Coin", "position": [-4, 4], "components": [
     {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Coin"}},
     {"type": "DroppableObject", "fields": {"triggerEvents": [
        {"interactableName": "Lock", "onEnterReactionID": "coinNear"}]}}]},
  {"name": "Plug", "position": [4, 0], "components": [
     {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Plug"}},
     {"type": "DraggableObject"},
     {"type": "DraggableOnDropObject", "fields": {"useEnterExitEvents": true, "returnToOrigin": true, "triggerEvents": [
        {"interactableName": "Lock",
         "onTriggerEnter": {"calls": [{"target": {"path": "Bulb"}, "method": "SetActive", "argument": true}]},
         "onTriggerExit": {"calls": [{"target": {"path": "Bulb"}, "method": "SetActive", "argument": false}]}}]}}]}
]})";

} // namespace

TEST_F(DragDropTest, EnterAndExitRaiseTheNamedReactionsAndSceneEvents) {
    auto result = engine::SceneLoader::buildScene(world(), engine::Json::parse(kTriggerScene), "triggers.json", {});
    ASSERT_TRUE(result.problems.empty());
    // These objects do not pass through withKinds(), which builds the interactable lists in the
    // other tests, so it is done here.
    for (auto* c : world().findObjectsOfType<game::InteractableCollection>()) c->GetInteractables();
    engine::GameObject* lampObject = result.roots[0];
    engine::GameObject* bell = result.roots[1];
    engine::GameObject* bulb = result.roots[2];
    step();

    press({-4, 0});
    moveTo({0, 0});
    EXPECT_EQ(take(), Log{"keyNear/Normal"});
    EXPECT_TRUE(lampObject->activeSelf()) << "the spot's events for the key";
    moveTo({-4, 0});
    EXPECT_EQ(take(), Log{"keyAway/Normal"});
    EXPECT_FALSE(lampObject->activeSelf());
    release({-4, 0});

    press({-4, 4});
    moveTo({0, 0});
    EXPECT_TRUE(take().empty()) << "the coin's own events are off";
    EXPECT_TRUE(bell->activeSelf()) << "the spot's are on";
    release({0, 0});

    press({4, 0});
    moveTo({0, 0});
    EXPECT_TRUE(bulb->activeSelf()) << "the on-drop companion runs scene events";
    // Away from the lock but not at the origin (4, 0): after a release at (4, 2) the last check
    // can pass only if the plug is moved back.
    moveTo({4, 2});
    EXPECT_FALSE(bulb->activeSelf());
    release({4, 2});
    expectAt(result.roots[6], {4, 0, 0}, "back to origin");
}
