// Zoom zones: opening from a trigger, nesting, closing by back, the button
// and chains, the drop onto a closed zone, crafting zones and the hint path.
#include "ZoomZoneTestUtil.h"

#include "engine/render/LineRenderer.h"
#include "game/hints/HighlighterManager.h"
#include "game/hints/HintManager.h"
#include "game/Constants.h"
#include "game/room/ClickableObject.h"
#include "game/room/DroppableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/camera/Background.h"
#include "game/room/zoom/SkipAddingZoomZoneMaterial.h"

#include <gtest/gtest.h>

namespace {

using namespace zoom_test;
using game::ZoneHintStep;

// Drives the zone manager through clicks, back presses, drops and hints, then reads the outcome
// from its stack and from the sorting layers, materials, tags, depths and scales of the zones.
// Each test creates its zones and triggers first and calls ready() afterwards, because that call
// builds the tree again from what exists by then. A plain open or close changes the stack inside
// the call, while the animation needs further steps, so checks before a step see its start and
// checks after step(20) see its end. A second fixture adds a highlighter, whose shows come in
// batches a second apart.
class ZoomZoneTest : public ZoomFixture {};

// Follows one open from the click to the end of its animation. The first block of checks runs
// without a step in between, so it pins down what InteractableClicked sets up at once; the second
// lets time pass and checks what the animation alone changes.
TEST_F(ZoomZoneTest, AZoneOpenedFromItsTriggerTakesTheStackLayerMaterialAndMiniGame) {
    ZoomZoneClickObject* drawer = zone("Drawer");
    auto* panel = world().createObject("Panel", content(drawer));
    panel->addComponent<game::InteractableCollection>()->interactableName = "Panel";
    auto* minigame = panel->addComponent<game::MinigameObject>();
    auto* own = world().createObject("OwnLook", content(drawer));
    // The marker exempts this sprite from the zone's material but not from its sorting layer, so
    // it must be told apart from the art sprite, which takes both.
    own->addComponent<game::SkipAddingZoomZoneMaterial>();
    auto* ownSprite = own->addComponent<engine::SpriteRenderer>();
    auto* beam = world().createObject("Beam", content(drawer))->addComponent<engine::LineRenderer>();
    ZoomZoneClickObject* t = trigger("Drawer", {3, -2});
    ready();
    int finished = 0;
    // Counting the calls rather than noting one lets the last check show that the animation
    // reports its end exactly once.
    zones->zoomZoneAnimationFinished.add([&] { ++finished; });

    t->InteractableClicked({});
    EXPECT_EQ(stack(), std::vector<std::string>{"Drawer"});
    EXPECT_EQ(opened, Log{"DrawerCloseUp"}) << "the zone object raises the opened event";
    EXPECT_TRUE(zones->isMoving());
    EXPECT_FALSE(game::CameraMoveController::moveEnabled || game::CameraMoveController::zoomEnabled);
    EXPECT_TRUE(zones->gameObject()->getComponent<engine::BoxCollider2D>()->enabled()) << "the blocker";
    EXPECT_EQ(art(drawer)->sortingLayerName, "ZoomZone0");
    // The art sprite holds the manager's own material for depth 0, not a copy. That is why the
    // later checks can follow the fade of the zone through the alpha of MaterialOf(0).
    EXPECT_EQ(art(drawer)->sharedMaterial.get(), zones->MaterialOf(0));
    EXPECT_FLOAT_EQ(zones->MaterialOf(0)->alpha(), 0);
    EXPECT_EQ(ownSprite->sortingLayerName, "ZoomZone0");
    EXPECT_EQ(ownSprite->sharedMaterial, nullptr) << "a marked sprite keeps its own material";
    EXPECT_EQ(beam->sortingLayerName, "ZoomZone0") << "lines are drawn with the zone too";
    EXPECT_EQ(art(drawer)->gameObject()->tag(), "colliderTag");
    EXPECT_EQ(drawer->gameObject()->tag(), "Untagged") << "only the subtree is tagged";
    EXPECT_EQ(minigames->currentMinigame.get(), minigame);
    // A smaller z is nearer to the viewer. The manager stands at z -1, so -5 puts the content four
    // units in front of it and of its blocker collider.
    EXPECT_FLOAT_EQ(content(drawer)->transform().position().z, -5) << "in front of the manager";
    EXPECT_NEAR(content(drawer)->transform().position().x, 3, 0.05f) << "grows from the trigger";
    EXPECT_TRUE(hub->isBlockerActive()) << "input is off while it opens";

    // The fade takes 0.2 s and the step counts in these tests fit a step of a sixtieth of a
    // second: 6 steps are 0.1 s, half the fade, hence an alpha of 0.5.
    step(6);
    EXPECT_NEAR(zones->MaterialOf(0)->alpha(), 0.5f, 1e-3f);
    // Together with the 6 steps above this makes 20, the same wait that open() uses, so the end
    // state checked here is what the other tests start from.
    step(14);
    EXPECT_FALSE(zones->isMoving());
    EXPECT_FLOAT_EQ(zones->MaterialOf(0)->alpha(), 1);
    EXPECT_EQ(content(drawer)->transform().position(), (Vec3{0, 0, -5})) << "the middle of the view";
    EXPECT_EQ(content(drawer)->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hub->isBlockerActive());
}

// Covers both directions of the stack: opening a second zone pushes the first behind the manager
// and takes away its collider tag, and closing the second gives both back. The lid's trigger sits
// in the box's content, so it loses its tag together with the box.
TEST_F(ZoomZoneTest, NestedZonesStackInDepthOrderAndBackClosesThemTopFirst) {
    ZoomZoneClickObject* box = zone("Box");
    ZoomZoneClickObject* lid = zone("Lid");
    ZoomZoneClickObject* boxTrigger = trigger("Box", {2, 0});
    ZoomZoneClickObject* lidTrigger = trigger("Lid", {0.5f, 0}, content(box));
    // Back presses reach the zones only when the gameplay screen is the one open dialog and the
    // loading panel is not shown; without this call the back presses below would not test the
    // zones.
    gameplayScreen();
    ready();
    open(boxTrigger);
    open(lidTrigger);

    EXPECT_EQ(stack(), (std::vector<std::string>{"Box", "Lid"}));
    // The covered zone moves from z -5 to z 3, from four units before the manager at -1 to four
    // units behind it, so the blocker now lies between the two zones.
    EXPECT_FLOAT_EQ(content(box)->transform().position().z, 3) << "behind the manager";
    EXPECT_FLOAT_EQ(content(lid)->transform().position().z, -5);
    EXPECT_EQ(art(box)->gameObject()->tag(), "Untagged");
    EXPECT_EQ(lidTrigger->gameObject()->tag(), "Untagged");
    EXPECT_EQ(art(lid)->gameObject()->tag(), "colliderTag");
    EXPECT_EQ(art(lid)->sortingLayerName, "ZoomZone1");
    EXPECT_EQ(art(lid)->sharedMaterial.get(), zones->MaterialOf(1));
    // Each level down the stack takes 0.08 off the scale: 1 for the first zone, 0.92 for the
    // second and 0.84 for the third, as the four-to-three test also shows.
    EXPECT_NEAR(content(lid)->transform().localScale().x, 0.92f, 1e-5f) << "a deeper zone is drawn smaller";

    hub->SystemBackButton();
    // The stack drops the lid and the box returns to the front before any step has run; only the
    // lid's shrinking and hiding are left to the animation.
    EXPECT_EQ(stack(), std::vector<std::string>{"Box"});
    EXPECT_FLOAT_EQ(content(box)->transform().position().z, -5) << "the zone below comes to the front";
    EXPECT_EQ(art(box)->gameObject()->tag(), "colliderTag");
    EXPECT_EQ(art(lid)->gameObject()->tag(), "Untagged");
    hub->SystemBackButton();
    EXPECT_EQ(stack(), std::vector<std::string>{"Box"}) << "refused while the close animates";
    step(20);
    EXPECT_FALSE(content(lid)->activeSelf()) << "the closed zone is hidden again";
    // A hidden zone rests at a hundredth of its size, not at zero.
    EXPECT_EQ(content(lid)->transform().localScale(), (Vec3{0.01f, 0.01f, 0.01f}));
    // The box is still open at this point, and the closed event belongs to the moment when the
    // stack becomes empty.
    EXPECT_EQ(closedEvents, 0);
    hub->SystemBackButton();
    step(20);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(closedEvents, 1) << "closing the last zone raises the event once";
    EXPECT_TRUE(game::CameraMoveController::moveEnabled && game::CameraMoveController::zoomEnabled);
    EXPECT_FALSE(zones->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(minigames->currentMinigame.get(), nullptr);

    int backs = 0;
    // The listener is added only now, so the back presses that closed the zones are not in its
    // count.
    hub->systemBackButton.add([&] { ++backs; });
    hub->SystemBackButton();
    EXPECT_EQ(backs, 1) << "with no zone open back reaches the dialogs";
}

// The scale of a zone on this screen is its depth scale times 0.75. For the third zone that gives
// 0.84 * 0.75 = 0.63, and the close has to start from this product, not from the depth scale
// alone.
TEST_F(ZoomZoneTest, OnAFourToThreeScreenTheThirdZoneOpensAndClosesAtSixtyThreeHundredths) {
    // 1024 / 768 is 4:3. The fixture's TearDown sets 1280 x 720 again, so the shape does not leak
    // into the next test.
    engine::Screen::setSize(1024, 768);
    zones->start(); // the manager takes the screen's shape when it starts
    ZoomZoneClickObject* a = zone("A");
    ZoomZoneClickObject* b = zone("B");
    ZoomZoneClickObject* c = zone("C");
    ZoomZoneClickObject* ta = trigger("A", {-2, 0});
    ZoomZoneClickObject* tb = trigger("B", {0, 0}, content(a));
    ZoomZoneClickObject* tc = trigger("C", {0, 0}, content(b));
    ready();
    ASSERT_TRUE(zones->isFourThree());
    open(ta);
    open(tb);
    open(tc);
    EXPECT_NEAR(content(a)->transform().localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(content(b)->transform().localScale().x, 0.92f * 0.75f, 1e-5f);
    EXPECT_NEAR(content(c)->transform().localScale().x, 0.84f * 0.75f, 1e-5f);
    zones->CloseLastZoomZone(true);
    // A single step keeps the zone in mid-close: below 0.63 shows that it has begun to shrink,
    // above 0.5 that it did not jump to a much smaller size first.
    step();
    const float shrinking = content(c)->transform().localScale().x;
    EXPECT_LT(shrinking, 0.63f);
    EXPECT_GT(shrinking, 0.5f) << "the close shrinks from the size it opened at";
}

// Two zones are open at once here but shown side by side. Compare the nested-zones test, where the
// lower zone is sent back to z 3: here it stays at -5 and the upper one is not brought forward
// either.
TEST_F(ZoomZoneTest, AClueOpenedBesideAKeypadKeepsTheKeypadCurrentAndTheDepthsAsTheyAre) {
    // Set before the first open, so that both opens run with the flag on.
    game::Constants::newKeypadPasscode = true;
    ZoomZoneClickObject* keypad = zone("Keypad");
    auto* pad = world().createObject("Pad", content(keypad));
    pad->addComponent<game::InteractableCollection>()->interactableName = "Pad";
    auto* padGame = pad->addComponent<game::MinigameObject>();
    ZoomZoneClickObject* clue = zone("Clue");
    ZoomZoneClickObject* t = trigger("Keypad", {-2, 0});
    ready();
    open(t);
    ASSERT_EQ(minigames->currentMinigame.get(), padGame);
    // The depth is read before the clue opens; the later check compares against it, so it holds
    // for whatever depth the hidden content had.
    const float clueZ = content(clue)->transform().position().z;

    // The clue has no trigger in the room, so it is opened by its id with an explicit start point.
    // The last argument ends up as the x of the opened content: 6, against 0 for a zone in the
    // middle.
    zones->FindZoomZoneAndOpen("Clue", {3, 0, 0}, false, 6);
    step(20);
    EXPECT_EQ(stack(), (std::vector<std::string>{"Keypad", "Clue"}));
    EXPECT_EQ(minigames->currentMinigame.get(), padGame) << "the keypad stays the current mini-game";
    EXPECT_FLOAT_EQ(content(keypad)->transform().position().z, -5) << "no depth fix";
    EXPECT_FLOAT_EQ(content(clue)->transform().position().z, clueZ);
    EXPECT_FLOAT_EQ(content(clue)->transform().position().x, 6) << "six units right of the middle";
}

// Two separate conditions stop the close button, a timed block and disabled input. Each is tested
// alone, and the last press shows that neither refusal leaves the button stuck.
TEST_F(ZoomZoneTest, ClosingIsRefusedWhileBlockedAndTheButtonWaitsForInput) {
    zone("Box");
    ZoomZoneClickObject* t = trigger("Box", {2, 0});
    ready();
    open(t);
    zones->DisableCloseZoomZoneForDuration(0.5f);
    zones->CloseButtonZoomZoneClicked();
    EXPECT_EQ(stack().size(), 1u);
    // 31 steps are just over the 0.5 s of the block, so the next refusal can come only from the
    // disabled input.
    step(31);
    hub->DisableInputs();
    zones->CloseButtonZoomZoneClicked();
    EXPECT_EQ(stack().size(), 1u) << "no close while input is off";
    hub->EnableInputs();
    zones->CloseButtonZoomZoneClicked();
    EXPECT_TRUE(stack().empty());
}

// The first close happens inside the call and each later one waits for the fade-out of the one
// before plus 0.02 s, 0.22 s in all. At a sixtieth of a second per step that is between 13 and 14
// steps, so 10 are too few and 16 are enough.
TEST_F(ZoomZoneTest, CloseAllClosesTopFirstOneAfterAnotherThenOpensTheRememberedZone) {
    ZoomZoneClickObject* a = zone("A");
    zone("B");
    zone("C");
    ZoomZoneClickObject* d = zone("D");
    ZoomZoneClickObject* ta = trigger("A", {-2, 0});
    ZoomZoneClickObject* tb = trigger("B", {0, 0}, content(a));
    ZoomZoneClickObject* tc = trigger("C", {0, 0}, content(zones->GetZoomZoneFromInteractableName("B")));
    ready();
    open(ta);
    open(tb);
    open(tc);
    ASSERT_EQ(stack(), (std::vector<std::string>{"A", "B", "C"}));
    // D is handed over as the zone to open at the end. It has no trigger, so nothing but this call
    // can bring it onto the stack.
    zones->CloseAllZoomZones(d, true, true);
    EXPECT_EQ(stack(), (std::vector<std::string>{"A", "B"}));
    step(10);
    EXPECT_EQ(stack(), (std::vector<std::string>{"A", "B"})) << "the next waits for the fade-out";
    step(6); // the fade-out (0.2 s) and 0.02 s
    EXPECT_EQ(stack(), (std::vector<std::string>{"A"}));
    step(16);
    EXPECT_TRUE(stack().empty());
    // D waits for the last fade-out just as each close did, which is why the stack is seen empty
    // one round earlier.
    step(16);
    EXPECT_EQ(stack(), std::vector<std::string>{"D"});
    // Three zones closed but the event came once, for the moment when the stack ran empty.
    EXPECT_EQ(closedEvents, 1);
}

// Unlike an ordinary zone, an open crafting zone is never left underneath: the click closes it at
// once and the clicked zone follows by itself after the fade-out, without a second click.
TEST_F(ZoomZoneTest, OpeningAZoneOverACraftingZoneClosesItFirst) {
    // The second argument marks the zone object as a crafting one; its trigger carries no such
    // mark.
    zone("Bench", true);
    zone("Shelf");
    ZoomZoneClickObject* bench = trigger("Bench", {-2, 0});
    ZoomZoneClickObject* shelf = trigger("Shelf", {2, 0});
    ready();
    open(bench);
    EXPECT_TRUE(zones->isCraftingZoneOpened());
    shelf->InteractableClicked({});
    EXPECT_TRUE(stack().empty());
    // 12 steps are 0.2 s, the length of the fade-out without the extra 0.02 s; the 6 after them
    // reach 0.3 s.
    step(12);
    EXPECT_TRUE(stack().empty());
    step(6);
    EXPECT_EQ(stack(), std::vector<std::string>{"Shelf"}) << "about 0.22 s later";
}

// The drop spot lies inside hidden content, so the key is let go over the zone's trigger instead.
// That opens the zone, hides the key and puts off the drop itself, and closing stays blocked until
// the drop has landed.
TEST_F(ZoomZoneTest, ADropOnAClosedZoneOpensItAndLandsThreeTenthsLater) {
    load(dropsLevel({{"Key", "Lock"}}));
    ZoomZoneClickObject* box = zone("Box");
    auto* lock = world().createObject("Lock", content(box));
    lock->addComponent<engine::BoxCollider2D>();
    lock->addComponent<game::InteractableCollection>()->interactableName = "Lock";
    lock->addComponent<game::DropSpotObject>();
    // The collection was added before the drop spot, so it gathers its interactables once more now
    // that the spot is there.
    lock->getComponent<game::InteractableCollection>()->GetInteractables();
    trigger("Box", {2, 0})->gameObject()->getComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* key = withKinds<game::DroppableObject>(roomObject("Key", {-3, 0, 0}));
    ready();

    drag({-3, 0}, {2, 0});
    EXPECT_EQ(stack(), std::vector<std::string>{"Box"});
    EXPECT_FALSE(key->activeSelf());
    EXPECT_TRUE(takeDropped().empty()) << "not yet";
    EXPECT_TRUE(zones->IsClosingBlocked());
    // 15 steps are 0.25 s, short of the 0.3 s delay; the 5 after them make 0.33 s and the drop is
    // reported.
    step(15);
    EXPECT_TRUE(takeDropped().empty());
    step(5);
    EXPECT_EQ(takeDropped(), Log{"Key on Lock"});
    EXPECT_EQ(take(), Log{"Key-Lock/Normal"});
    EXPECT_FALSE(zones->IsClosingBlocked());
}

// The level accepts the key on the vase as well as on the lock, so when the vase refuses it, the
// open zone is the reason and not a missing rule.
TEST_F(ZoomZoneTest, WhileAZoneIsOpenOnlyItsObjectsTakeDrops) {
    load(dropsLevel({{"Key", "Vase"}, {"Key", "Lock"}}));
    ZoomZoneClickObject* box = zone("Box");
    auto* lock = world().createObject("Lock", content(box));
    // An opened first zone stands in the middle at full size, so this local x of 2 is also the
    // world x where the second drag ends.
    lock->transform().setLocalPosition({2, 0, 0});
    lock->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
    lock->addComponent<game::InteractableCollection>()->interactableName = "Lock";
    lock->addComponent<game::DropSpotObject>();
    lock->getComponent<game::InteractableCollection>()->GetInteractables();
    spot("Vase", {-2, 0});
    ZoomZoneClickObject* t = trigger("Box", {4, 3});
    // At z -6 the key lies in front of the opened content at -5 and can still be picked up while
    // the zone covers the room.
    auto* key = withKinds<game::DroppableObject>(roomObject("Key", {-2, -3, -6}));
    ready();
    open(t);
    drag({-2, -3}, {-2, 0}); // over the room's vase, behind the close-up
    EXPECT_TRUE(takeDropped().empty());
    // The key is shown and put back by hand, so the second drag starts from the same place
    // whatever the missed drop did to it.
    key->setActive(true);
    key->transform().setPosition({-2, -3, -6});
    step();
    drag({-2, -3}, {2, 0});
    EXPECT_EQ(takeDropped(), Log{"Key on Lock"});
}

// Walks through the hint steps in one room: point at the next zone, target reached, point at the
// close button, off the path, and retry later. Each part closes the zones of the one before and
// waits, since the answer depends on the stack.
TEST_F(ZoomZoneTest, TheHintPathLeadsThroughNestedZonesAndCopesWithZonesOpenedOffIt) {
    ZoomZoneClickObject* a = zone("A");
    zone("B");
    zone("Other");
    ZoomZoneClickObject* ta = trigger("A", {-2, 0});
    ZoomZoneClickObject* tb = trigger("B", {0, 0}, content(a));
    ZoomZoneClickObject* tOther = trigger("Other", {2, 0});
    ready();
    // The parent comes from where the trigger stands: B's is in A's content. An unknown name
    // yields "default", not an empty string.
    EXPECT_EQ(zones->GetParentName("B"), "A");
    EXPECT_EQ(zones->GetParentName("Nowhere"), "default");

    zones->GoToZoomZone("B");
    EXPECT_EQ(zones->HintPath(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(zones->LastHintStep(), ZoneHintStep::PointAtZone);
    EXPECT_EQ(zones->LastHintTarget(), "A");
    open(ta);
    // GoToZoomZone is not called again; opening A is enough to move the target from the first
    // entry of the path to the second.
    EXPECT_EQ(zones->LastHintTarget(), "B") << "after the fade-in the hand moves on";
    open(tb);
    EXPECT_EQ(zones->LastHintStep(), ZoneHintStep::Reached);

    // An unrelated zone: the hand points at the close button.
    zones->CloseAllZoomZones(nullptr, true, true);
    // Two zones close at about 0.22 s each, so 60 steps leave ample room before the next open.
    step(60);
    open(tOther);
    zones->GoToZoomZone("B");
    EXPECT_EQ(zones->LastHintStep(), ZoneHintStep::PointAtCloseButton);

    // More zones open than the path is long, every one on it: no entry to
    // point at, and nothing breaks.
    zones->CloseLastZoomZone(true);
    step(30);
    // Opening by id skips the triggers, which makes it possible to stack the zones in the reverse
    // of the path's order.
    zones->FindZoomZoneAndOpen("B", {}, false, 0);
    step(20);
    zones->FindZoomZoneAndOpen("A", {}, false, 0);
    step(20);
    ASSERT_EQ(stack(), (std::vector<std::string>{"B", "A"}));
    zones->GoToZoomZone("B");
    EXPECT_EQ(zones->LastHintStep(), ZoneHintStep::OffPath);

    // A disabled trigger on the path is tried again later.
    zones->CloseAllZoomZones(nullptr, true, true);
    step(60);
    // Only the collider is switched off. The path through A still exists, so the answer is to
    // retry and not that the zone is off the path.
    ta->gameObject()->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    zones->GoToZoomZone("B");
    EXPECT_EQ(zones->LastHintStep(), ZoneHintStep::RetryLater);
}

// Presses the same bare spot of the room with no zone open and with one open, with a press on the
// vase in between. HintsAllowed is read between press and release, because the hold belongs to the
// press.
TEST_F(ZoomZoneTest, ATapOnTheBackgroundPuffsOnlyWithNoZoneOpenAndNoBackgroundPressHoldsTheHint) {
    auto* hints = add<game::HintManager>("Hints");
    auto* puff = world().createObject("Puff");
    puff->setActive(false);
    rules->puffEffect = puff;
    auto* wall = roomObject("Wall", {0, 0, 1}, {40, 12});
    withKinds<game::Background>(wall);
    roomObject("Vase", {-4, 0, 0});
    zone("Box");
    ZoomZoneClickObject* t = trigger("Box", {4, 0});
    ready();
    // puffs() finds copies by their sprite renderer, so the template needs one for its copies to
    // be counted.
    puff->addComponent<engine::SpriteRenderer>();
    const auto puffs = [&] {
        int n = 0;
        // The search includes inactive objects and leaves out the template itself, so only copies
        // with "Puff" in their name add to the count.
        for (engine::SpriteRenderer* r : world().findObjectsOfType<engine::SpriteRenderer>(true))
            n += r->gameObject() != puff && r->gameObject()->name().find("Puff") != std::string::npos;
        return n;
    };

    hub->Pressed(screen({1, 1}));
    EXPECT_TRUE(hints->HintsAllowed()) << "a press on the background leaves the hint alone";
    hub->Relesed(screen({1, 1}));
    EXPECT_EQ(puffs(), 1);
    hub->Pressed(screen({-4, 0}));
    EXPECT_FALSE(hints->HintsAllowed()) << "a press on a room object holds it";
    hub->Relesed(screen({-4, 0}));
    step();

    open(t);
    // The blocker at z -1 is 60 x 30 and lies in front of the wall at z 1, so the same point now
    // hits the blocker.
    hub->Pressed(screen({1, 1}));
    EXPECT_TRUE(hints->HintsAllowed()) << "the blocker is pressed like the background";
    hub->Relesed(screen({1, 1}));
    // The count is a running total: the 1 is still the copy from the first tap.
    EXPECT_EQ(puffs(), 1) << "no puff with a zone open";
}

} // namespace

namespace {

using namespace zoom_test;

// Adds a highlighter to the zone room. Highlights are looked up by the interactable's name, so the
// zone "Box" is found as "BoxCloseUp".
class ZoomZoneHighlightTest : public ZoomFixture {
protected:
    void SetUp() override {
        ZoomFixture::SetUp();
        highlighter = add<game::HighlighterManager>("Highlighter");
        engine::GameObject* look = world().createObject("HighlightLook");
        look->setActive(false);
        highlighter->highlightTemplate = look;
    }
    // A zone object the player can touch: with a collider it asks for its highlight when enabled.
    ZoomZoneClickObject* touchableZone(const std::string& id) {
        ZoomZoneClickObject* z = zone(id);
        z->gameObject()->addComponent<engine::BoxCollider2D>();
        // zone() returns an object that was enabled before it had a collider. Switching it off and
        // on gives it a new enable with the collider in place.
        z->gameObject()->setActive(false);
        z->gameObject()->setActive(true);
        return z;
    }
    // 70 steps are a little over one second, so at least one round of shows falls inside.
    void batch() { step(70); } // shows are made once a second

    game::HighlighterManager* highlighter = nullptr;
};

TEST_F(ZoomZoneHighlightTest, AZoneClosedInactiveDropsItsHighlightAndGetsItBackWhenActiveAgain) {
    ZoomZoneClickObject* box = touchableZone("Box");
    ZoomZoneClickObject* boxTrigger = trigger("Box", {2, 0});
    gameplayScreen();
    ready();
    batch();
    ASSERT_TRUE(highlighter->HighlightOf("BoxCloseUp")) << "an enabled zone with a collider is highlighted";

    open(boxTrigger);
    // The argument becomes the zone's active state: false marks it as used up, true would leave it
    // usable and highlighted.
    zones->CloseLastZoomZone(false); // the zone is used up
    EXPECT_FALSE(box->isActive);
    EXPECT_FALSE(highlighter->HighlightOf("BoxCloseUp")) << "the highlight goes with the zone's close";
    step(20);
    // The wait covers a whole round of shows, so a request that was still pending would have
    // brought the highlight back by now.
    batch();
    EXPECT_FALSE(highlighter->HighlightOf("BoxCloseUp")) << "and does not come back";

    auto* collection = box->gameObject()->getComponent<game::InteractableCollection>();
    // The state change alone asks for the highlight again; the zone does not have to be reopened.
    collection->HandleZZActiveStateChanged(true);
    batch();
    EXPECT_TRUE(highlighter->HighlightOf("BoxCloseUp")) << "active again: highlighted again";

    game::Constants::highlightsEnabled = false;
    collection->HandleZZActiveStateChanged(false);
    EXPECT_TRUE(highlighter->HighlightOf("BoxCloseUp")) << "with highlights off the zone's state changes nothing";
}

// What the player can use is highlighted; the room's backdrop and the
// close-ups' blocker take presses too, but offer nothing to use.
TEST_F(ZoomZoneHighlightTest, NeitherTheBackdropNorTheBlockerIsHighlighted) {
    // The object is put together while inactive, so its first enable already finds the collider
    // and the interactable. The drawer is the control case: its highlight proves that a round of
    // shows took place.
    auto touchable = [&](const std::string& name, auto addInteractable) {
        engine::GameObject* go = world().createObject(name);
        go->setActive(false);
        go->addComponent<game::InteractableCollection>()->interactableName = name;
        go->addComponent<engine::BoxCollider2D>();
        addInteractable(go);
        go->setActive(true);
    };
    touchable("Backdrop", [](engine::GameObject* go) { go->addComponent<game::Background>(); });
    touchable("Blocker", [](engine::GameObject*) {});
    touchable("Drawer", [](engine::GameObject* go) { go->addComponent<game::ClickableObject>(); });
    batch();
    EXPECT_TRUE(highlighter->HighlightOf("Drawer"));
    EXPECT_FALSE(highlighter->HighlightOf("Backdrop"));
    EXPECT_FALSE(highlighter->HighlightOf("Blocker"));
}

// The counterpart of the used-up zone: closed with true, the zone keeps its highlight through the
// animation and the next round of shows.
TEST_F(ZoomZoneHighlightTest, AZoneClosedActiveKeepsItsHighlight) {
    touchableZone("Box");
    ZoomZoneClickObject* boxTrigger = trigger("Box", {2, 0});
    gameplayScreen();
    ready();
    open(boxTrigger);
    zones->CloseLastZoomZone(true);
    step(20);
    batch();
    EXPECT_TRUE(highlighter->HighlightOf("BoxCloseUp"));
}

} // namespace
