// The hint finder on a small level: which condition a hint shows, when a
// hint is paid (once per new hint group, only when shown), holds and
// releases, and the level queries.
#include "HintRig.h"

#include "game/hints/QuenbyHelpController.h"
#include "game/Constants.h"

using namespace hint_test;

namespace {

// Uses the rig as it stands. Tests write collections into the level, start a search with the
// button, TasksChanged or FindNextCondition, and let frames pass before reading the hand's target,
// the hint balance and the recorded reactions.
class HintFinderTest : public HintRig {};

TEST_F(HintFinderTest, TheFirstHintOfAGroupIsPaidOnceAndTheRestOfTheGroupIsFree) {
    roomObject("Lamp", {1, 0, 0});
    roomObject("Box", {-2, 1, 0});
    roomObject("Door", {3, 0, 0});
    // The rig makes one task of each condition, so Lamp and Box are two steps of group 0 and Door
    // is alone in group 1.
    collection("Lamp", 0, {{ConditionEvent::Clicked, {"Lamp"}}, {ConditionEvent::Clicked, {"Box"}}});
    collection("Door", 1, {{ConditionEvent::Clicked, {"Door"}}});
    economy->hints = 3;

    press();
    play(0.6);
    ASSERT_TRUE(hand->CurrentTarget());
    EXPECT_EQ(hand->CurrentTarget()->name, "Lamp");
    EXPECT_EQ(economy->hints, 2) << "group 0 opened: one hint paid, even for group number 0";
    EXPECT_EQ(count("Hint Used/Simulation"), 1);
    EXPECT_EQ(count("LampDone/BeforeHint"), 1) << "the scene may prepare the hint";

    completeFirstOpen();
    // completeFirstOpen only marks the level's data; this call is what makes the manager look for
    // the next step.
    hints->TasksChanged(false);
    play(0.6);
    ASSERT_TRUE(hand->CurrentTarget());
    EXPECT_EQ(hand->CurrentTarget()->name, "Box") << "still the paid group: shown for free";
    EXPECT_EQ(economy->hints, 2);

    completeFirstOpen();
    // The helper completes conditions and tasks but not the collection, so the collection is
    // closed by hand to bring group 1 up next.
    level->taskCollection[0].isFinished = true;
    // Box is still being pointed at. Without the stop, the check for no target would see the old
    // hint rather than the manager's answer.
    hand->StopHint();
    hints->TasksChanged(false);
    play(0.6);
    EXPECT_FALSE(hand->CurrentTarget()) << "the next group waits for the button";
    EXPECT_EQ(economy->hints, 2);

    press();
    play(0.6);
    ASSERT_TRUE(hand->CurrentTarget());
    EXPECT_EQ(hand->CurrentTarget()->name, "Door");
    // The balance went 3, 2 for group 0, still 2 for its second step, and now 1 for group 1.
    EXPECT_EQ(economy->hints, 1);
    EXPECT_EQ(count("Hint Used/Simulation"), 2);
    EXPECT_EQ(hints->activeHintGroup, 1);
}

// Every case opens the same group 4 anew and differs in who pays. The "Hint Used" reaction is
// counted apart from the balance, since a hint can be reported without being deducted, as with an
// empty balance or the helper's free hint.
TEST_F(HintFinderTest, WhoPaysForANewGroup) {
    struct Case {
        const char* name;
        int balance;
        bool helper;
        bool tutorialSearch;
        bool tutorialActive;
        const char* collectionName;
        int hintsLeft;
        int hintUsed;
        bool helperLeft;
    };
    const std::vector<Case> cases{
        {"a hint from the balance", 2, false, false, false, "Lamp", 1, 1, false},
        {"no hint left: shown, nothing spent", 0, false, false, false, "Lamp", 0, 1, false},
        {"the helper's free hint of the level", 2, true, false, false, "Lamp", 2, 1, false},
        {"the tutorial's scheduled hint opens the group unpaid", 2, false, true, false, "Lamp", 2, 0, false},
        {"the button in the tutorial: free, the helper's hint used", 2, true, false, true, "Lamp", 2, 1, false},
        {"the scene switch is always free", 2, false, false, false, "SwitchSceneClick", 2, 0, false},
    };
    roomObject("Lamp", {1, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->taskCollection.clear();
        reactions.clear();
        collection(c.collectionName, 4, {{ConditionEvent::Clicked, {"Lamp"}}});
        // Run again for each case so that group 4 counts as not yet opened; otherwise the later
        // cases would get the free hints of a paid group.
        hints->Setup();
        economy->hints = c.balance;
        game::Constants::tutorialActive = c.tutorialActive;
        // The key is stored data and would carry over from an earlier case, so it is removed first
        // and written only for cases with a helper.
        store().deleteKey("QuenbyHelpAvailableOnLevel0");
        if (c.helper) store().setString("QuenbyHelpAvailableOnLevel0", "aaaa");
        auto* quenby = c.helper ? add<game::QuenbyHelpController>("Quenby") : nullptr;
        // The scheduled search of the tutorial comes in through TasksChanged, not through the
        // button, and that is why its case expects neither a payment nor a reported hint.
        if (c.tutorialSearch) hints->TasksChanged(true);
        else press();
        play(0.6);
        ASSERT_TRUE(hand->CurrentTarget());
        EXPECT_EQ(economy->hints, c.hintsLeft);
        EXPECT_EQ(count("Hint Used/Simulation"), c.hintUsed);
        // No row expects the key to remain: cases with a helper use it up, and the others never
        // had it.
        EXPECT_EQ(store().hasKey("QuenbyHelpAvailableOnLevel0"), c.helperLeft);
        hand->StopHint();
        // Destroyed at once, so the next case does not start with a helper still in the world.
        if (quenby) world().destroyImmediate(quenby->gameObject());
        game::Constants::tutorialActive = false;
    }
}

TEST_F(HintFinderTest, AHintThatCannotBeShownIsNotPaidAndLeavesTheGroupClosed) {
    roomObject("Lamp", {1, 0, 0});
    // The step is set in a close-up, and no zoom zones exist in this test.
    collection("Box", 2, {{ConditionEvent::Clicked, {"Lamp"}}}, "BoxCloseUp");
    economy->hints = 2;
    ui->openedDialogs.clear(); // the gameplay screen is not shown
    press();
    play(0.6);
    EXPECT_EQ(economy->hints, 2);
    EXPECT_EQ(count("Hint Used/Simulation"), 0);
    EXPECT_EQ(hints->activeHintGroup, -1) << "the next press may still open it";

    // Before the first room is done, without the HUD's tutorial mode, the hand shows nothing.
    level->taskCollection.clear();
    collection("Lamp", 3, {{ConditionEvent::Clicked, {"Lamp"}}});
    // With the gameplay screen open again, the switched-off tutorial mode is the one thing left to
    // keep the hint from showing.
    ui->openedDialogs.push_back(game::DialogIDs::GamePlayMenu);
    game::GameplayScreen::tutorialEnabled = false;
    press();
    play(0.6);
    EXPECT_FALSE(hand->CurrentTarget());
    EXPECT_EQ(economy->hints, 2);
    // Still -1 after two failed presses, so neither group 2 nor group 3 was taken as opened.
    EXPECT_EQ(hints->activeHintGroup, -1);
}

TEST_F(HintFinderTest, ShakeAndTimingConditionsGetATapHintThatIsPaidWithoutAnError) {
    // Captures from before the loop, so the check after it covers both kinds of condition.
    engine::LogCapture log;
    roomObject("Jar", {2, 2, 0});
    for (ConditionEvent event : {ConditionEvent::Shaken, ConditionEvent::IsInTime}) {
        SCOPED_TRACE(engine::enumName(event));
        level->taskCollection.clear();
        reactions.clear();
        collection("Jar", 1, {{event, {"Jar"}}});
        hints->Setup();
        // Exactly one hint, so the 0 expected below shows that it was paid.
        economy->hints = 1;
        press();
        play(0.6);
        ASSERT_TRUE(hand->CurrentTarget());
        EXPECT_EQ(hand->CurrentTarget()->name, "Jar");
        // The pointer stands at the jar's own position, as a tap hint does.
        EXPECT_EQ(hand->PointerPosition(game::HintHandController::Pointer::World), (engine::Vec3{2, 2, 0}));
        EXPECT_EQ(economy->hints, 0);
        EXPECT_EQ(count("Hint Used/Simulation"), 1);
        hand->StopHint();
    }
    EXPECT_FALSE(log.contains("out of range"));
}

TEST_F(HintFinderTest, HoldsAreReleasedByReasonAndAHeldHintShowsOnceAllowedWithoutPayingAgain) {
    using R = game::HintManager::HintBlockReason;
    // The holds form a list with repeats: two DialogOpen and two MouseDown. Removing DialogOpen
    // takes one entry away, as dialogs can be stacked, while removing MouseDown takes both,
    // leaving a single DialogOpen.
    hints->StopAndHoldHint(R::DialogOpen);
    hints->StopAndHoldHint(R::DialogOpen);
    hints->StopAndHoldHint(R::MouseDown);
    hints->StopAndHoldHint(R::MouseDown);
    hints->RemoveBlockReason(R::DialogOpen);
    EXPECT_FALSE(hints->IsHintEnabled()) << "one DialogOpen hold is left";
    hints->RemoveBlockReason(R::MouseDown);
    EXPECT_EQ(hints->blockReasons, std::vector<R>{R::DialogOpen}) << "every MouseDown hold goes at once";
    hints->RemoveBlockReason(R::DialogOpen);
    EXPECT_TRUE(hints->IsHintEnabled());
    hints->StopAndHoldHint(R::Default);
    // Emptied behind the manager's back, so the removal that follows finds nothing to take out and
    // must cope with that.
    hints->blockReasons.clear();
    hints->RemoveBlockReason(R::Default);
    EXPECT_TRUE(hints->IsHintEnabled()) << "an empty list allows hints";

    roomObject("Lamp", {1, 0, 0});
    collection("Lamp", 0, {{ConditionEvent::Clicked, {"Lamp"}}});
    economy->hints = 5;
    hints->StopAndHoldHint(R::Default); // a zoom zone fades
    // The search goes ahead during a hold: the group opens and the balance drops from 5 to 4, and
    // only the showing is put off. This differs from a hint that cannot be shown at all, which
    // costs nothing.
    hints->FindNextCondition(true, false);
    play(0.6);
    EXPECT_FALSE(hand->CurrentTarget()) << "held";
    EXPECT_EQ(economy->hints, 4) << "paid when the group opened";
    // Lifting the last hold is enough to bring the hint up; no second press or search is made.
    hints->RemoveBlockReason(R::Default);
    play(0.8);
    ASSERT_TRUE(hand->CurrentTarget()) << "the deferred hint shows";
    EXPECT_EQ(hand->CurrentTarget()->name, "Lamp");
    EXPECT_EQ(economy->hints, 4);
    EXPECT_EQ(count("Hint Used/Simulation"), 1);
}

TEST_F(HintFinderTest, TheQueriesWalkOpenCollectionsAndFillEmptyZones) {
    collection("Door", 0, {{ConditionEvent::Clicked, {"Door"}}});
    collection("Panel", 1, {{ConditionEvent::CompleteMiniGame, {"Panel"}}});
    // The next group is the active one plus one, here 0, and the mini-game sits in group 1.
    EXPECT_FALSE(hints->IsMiniGameNext()) << "group -1 + 1 is not 1";
    level->taskCollection.clear();
    collection("Door", 0, {{ConditionEvent::Clicked, {"Door"}}});
    collection("Panel", 0, {{ConditionEvent::CompleteMiniGame, {"Panel"}}});
    hints->activeHintGroup = -1;
    // Both collections are now in group 0. The mini-game counts as next although the Door step
    // ahead of it in the list is still open.
    EXPECT_TRUE(hints->IsMiniGameNext());
    // With group 0 active the next group would be 1, so the same level now answers no.
    hints->activeHintGroup = 0;
    EXPECT_FALSE(hints->IsMiniGameNext());
    // The query is not read-only: it fills in the zone of a task that was given none, and the
    // level keeps it.
    EXPECT_EQ(level->taskCollection[0].tasks[0].zoomZone, "default") << "written by the walk";

    level->taskCollection.clear();
    // The reference points into the level's vector and holds only until another collection is
    // added, so none is added below.
    game::TaskCollection& c = collection("End", 0, {{ConditionEvent::Clicked, {"Door"}}});
    EXPECT_FALSE(hints->IsFinishLevelNext());
    c.tasks[0].conditions[0].reactionID = "Finish level";
    c.tasks[0].conditions[0].completed = true;
    EXPECT_TRUE(hints->IsFinishLevelNext()) << "the first condition's reaction, completed or not";
    // The reaction still matches; the collection being inactive is enough to turn the answer
    // around.
    c.isActive = false;
    EXPECT_FALSE(hints->IsFinishLevelNext());
}

} // namespace
