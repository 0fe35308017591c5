// The mini-game skip over an open mini-game: offered by the help dialog and
// spent only while the level still waits for the mini-game (not for one
// whose task an "or" of conditions completed when its close-up opened), the
// help dialog opened over a close-up's mini-game on its sections, and once
// skipped the mini-game is no longer what the hint names.
#include "HintRig.h"

#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/testing/operations/HintOperations.h"
#include "game/ui/HelpDialog.h"

using namespace hint_test;

namespace {

// Adds a mini-game controller and a help dialog to the hint rig. Most tests put a mini-game up
// with openMiniGame, open the dialog and compare three things that must agree: what the hint
// manager says, which buttons and sections show, and what a skip click does.
class MiniGameSkipOfferTest : public HintRig {
protected:
    void SetUp() override {
        HintRig::SetUp();
        minigames = add<game::MinigameController>("Minigames");
        add<game::InteractableObjectEvents>("Events");
        engine::GameObject* panel = world().createObject("Panel");
        help = panel->addComponent<game::HelpDialog>();
        // The dialog's parts are addressed by index, so the lists must be long enough for the ones
        // the tests read: buttons 5 and 6, sections 0, 2 and 3. They are in place before the first
        // frame runs.
        for (int i = 0; i < 10; ++i) help->helpButtons.emplace_back(world().createObject("Button" + std::to_string(i), panel));
        for (int i = 0; i < 4; ++i) help->helpSections.emplace_back(world().createObject("Section" + std::to_string(i), panel));
        frames(1);
        economy->skips = 3;
    }
    // Mini-game `name` open in its close-up, and its task: opening the
    // close-up or finishing the mini-game completes it.
    game::MinigameObject* openMiniGame(const std::string& name, bool taskDoneOnOpening) {
        game::TaskCollection c;
        c.taskCollectionName = name;
        c.isActive = true;
        game::SingleTask task(name + " task");
        task.zoomZone = name;
        // Either condition alone completes the task, which is how opening the close-up can finish
        // it with the mini-game unsolved.
        task.conditionLinkIsAnd = false;
        // Cleared so that index 0 below is surely the opening condition and index 1 the mini-game.
        task.conditions.clear();
        for (ConditionEvent event : {ConditionEvent::OpenZoomZone, ConditionEvent::CompleteMiniGame}) {
            game::TaskCondition condition;
            condition.conditionEvent = event;
            condition.interactableNames = {event == ConditionEvent::OpenZoomZone ? name + "CloseUp" : name};
            task.conditions.push_back(condition);
        }
        task.conditions[0].completed = taskDoneOnOpening;
        // Set by hand, since no play runs here. The mini-game's own condition stays open even when
        // the task is done, so the skip has to be judged by the task and not by that condition.
        task.isCompleted = taskDoneOnOpening;
        c.tasks.push_back(task);
        level->taskCollection.push_back(c);
        engine::GameObject* o = world().createObject(name);
        o->addComponent<game::InteractableCollection>()->interactableName = name;
        auto* m = o->addComponent<game::MinigameObject>();
        // Stands in for opening a close-up: the controller is told the current mini-game first,
        // then the dialog is told that one is shown. The level already holds the task by then.
        minigames->SetMinigame(m);
        help->MiniGameShown();
        return m;
    }
    bool shown(std::size_t index) const { return help->helpButtons[index]->activeSelf(); }
    bool sectionShown(std::size_t index) const { return help->helpSections[index]->activeSelf(); }
    void openHelp() {
        help->gameObject()->setActive(true);
        frames(1);
    }
    // Closing between cases makes the next openHelp a real opening, in which the dialog chooses
    // its buttons and sections anew.
    void closeHelp() {
        help->gameObject()->setActive(false);
        frames(1);
    }

    game::MinigameController* minigames = nullptr;
    game::HelpDialog* help = nullptr;
};

TEST_F(MiniGameSkipOfferTest, TheSkipIsOfferedAndSpentOnlyWhileTheLevelWaitsForTheMiniGame) {
    struct Case {
        const char* name;
        bool taskDoneOnOpening;
        int skipsLeft; // before
        bool offered;
        bool spent;
    };
    const std::vector<Case> cases{
        {"the task waits for the mini-game", false, 3, true, true},
        {"no skip left: the button that leads to the shop", false, 0, true, false},
        {"the task completed when the close-up opened", true, 3, false, false},
    };
    // The level is not cleared between cases, so each mini-game gets its own name. In the third
    // case the tasks of the earlier dials are still in the level, and they must not make Dial2
    // look awaited.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reactions.clear();
        // Set before the dialog opens, because the balance decides between button 5 and button 6.
        economy->skips = c.skipsLeft;
        openMiniGame("Dial" + std::to_string(n++), c.taskDoneOnOpening);
        openHelp();
        EXPECT_EQ(hints->MiniGameSkippable(), c.offered);
        EXPECT_EQ(shown(5), c.offered && c.skipsLeft > 0) << "the usable skip";
        EXPECT_EQ(shown(6), c.offered && c.skipsLeft == 0) << "the skip that leads to the shop";
        EXPECT_EQ(sectionShown(3), c.offered) << "the mini-game's sections, else the room's";
        EXPECT_EQ(sectionShown(0), !c.offered) << "the room's hint instead";
        // Clicked in every case, offered or not: where no skip is offered the click must neither
        // report nor spend anything.
        hints->SkipMiniGameClicked();
        // The reaction follows the offer, not the payment. With no skip left it is still sent once
        // while the balance stays at 0.
        EXPECT_EQ(count("MiniGame Skipped/Normal"), c.offered ? 1 : 0);
        // The three cases end at 2, 0 and 3 skips.
        EXPECT_EQ(economy->skips, c.skipsLeft - (c.spent ? 1 : 0));
        closeHelp();
    }
}

TEST_F(MiniGameSkipOfferTest, NoSkipIsOfferedWhileAStepOfItsCloseUpBeforeTheMiniGameIsOpen) {
    // The room's first collection: a tap on a matchbox before the matches
    // (in `zone`), then the matches' mini-game in their close-up.
    struct Case {
        const char* name;
        const char* zone; // of the step before
        bool done;        // the step before
        bool offered;
    };
    const std::vector<Case> cases{
        {"the matchbox waits in the matches' close-up", "Matches", false, false},
        {"the matchbox was tapped", "Matches", true, true},
        {"the step before stands in another close-up", "Shelf", false, true},
    };
    // The skips are not refilled between cases. Starting from 3, the second and third cases take
    // one each, so there is still one to use whenever button 5 is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the name "Matches", so the collections of the case before must go or its
        // open task would be found as well.
        level->taskCollection.clear();
        game::TaskCollection first;
        first.taskCollectionName = "Puzzles";
        first.isActive = true;
        game::SingleTask before("Put the matches in");
        before.zoomZone = c.zone;
        game::TaskCondition tap;
        tap.conditionEvent = ConditionEvent::Clicked;
        tap.interactableNames = {"Matchbox"};
        tap.completed = c.done;
        before.conditions = {tap};
        before.isCompleted = c.done;
        first.tasks.push_back(before);
        // Goes in ahead of the mini-game's collection, which openMiniGame appends, so the tap
        // comes first in the level's order.
        level->taskCollection.push_back(first);
        // Its task gets the zone "Matches". In the first case the open tap shares that zone and
        // blocks the skip; with "Shelf" the tap is just as open but lies elsewhere, and the skip
        // is offered.
        openMiniGame("Matches", false);
        openHelp();
        EXPECT_EQ(hints->MiniGameSkippable(), c.offered);
        EXPECT_EQ(shown(5), c.offered) << "the skip";
        EXPECT_EQ(sectionShown(0), !c.offered) << "the room's hint instead";
        hints->SkipMiniGameClicked();
        EXPECT_EQ(count("MiniGame Skipped/Normal"), c.offered ? 1 : 0);
        reactions.clear();
        closeHelp();
    }
}

TEST_F(MiniGameSkipOfferTest, ASkippedMiniGameStillOpenDoesNotDisableTheHintTowardsTheNextOne) {
    // The safe is itself a mini-game step in group 0, the next group. Going by the group alone
    // would answer yes at the end of this test, so the final no depends on the finished mini-game
    // that is still open.
    collection("Safe", 0, {{ConditionEvent::CompleteMiniGame, {"Safe"}}}, "Safe");
    game::MinigameObject* lasers = openMiniGame("Lasers", false);
    ASSERT_EQ(hints->activeHintGroup, -1) << "no paid group yet: group 0 is next";
    EXPECT_TRUE(hints->IsMiniGameNext()) << "the open mini-game waits";
    hints->SkipMiniGameClicked();
    minigames->Finish(lasers); // what its controller does on the skip
    play(0.5);
    // Guards the case itself: if the lasers were no longer current, the check below would say
    // nothing about a finished mini-game left open.
    ASSERT_EQ(minigames->currentMinigame.get(), lasers) << "its close-up is still open";
    EXPECT_FALSE(hints->IsMiniGameNext()) << "the skipped mini-game is done with; the hint leads to the safe";
}

TEST_F(MiniGameSkipOfferTest, OverAnOpenCloseUpTheHelpDialogOffersItsMiniGamesHintAndSkip) {
    // A close-up holding a lock that lives "in the scene": the HUD never
    // switches the dialog, which finds the close-up's mini-game itself.
    engine::GameObject* closeUps = world().createObject("Zones");
    engine::GameObject* zone = world().createObject("SafeZone", closeUps);
    zone->addComponent<game::InteractableCollection>()->interactableName = "SafeCloseUp";
    zone->addComponent<game::ZoomZoneClickObject>()->zoomZoneId = "Safe";
    engine::GameObject* content = world().createObject("SafeContent", zone);
    // The lock starts under inactive content, so it is not in play until the close-up is opened.
    content->setActive(false);
    engine::GameObject* lock = world().createObject("Safe", content);
    lock->addComponent<game::InteractableCollection>()->interactableName = "Safe";
    // openMiniGame is not used here, so nobody calls SetMinigame or MiniGameShown for this lock.
    lock->addComponent<game::MinigameObject>()->isInScene = true;
    auto* zones = world().createObject("ZoomZones")->addComponent<game::ZoomZoneController>();
    zones->contentObj = closeUps;
    collection("Safe", 0, {{ConditionEvent::CompleteMiniGame, {"Safe"}}}, "Safe");
    frames(1);
    // Comes after the zone and its content are built and contentObj is set, as Setup works from
    // them.
    zones->Setup();

    openHelp();
    EXPECT_TRUE(sectionShown(0)) << "no close-up open: the room's sections";
    closeHelp();
    // Opening takes time, hence the second of play before the current mini-game is checked. That
    // check shows that the opening alone made the lock current.
    zones->FindZoomZoneAndOpen("Safe", {}, false, 0);
    play(1.0);
    ASSERT_EQ(minigames->currentMinigame.get(), lock->getComponent<game::MinigameObject>());
    // The dialog was closed before the close-up opened, so this opening is the one that has to
    // notice the mini-game and swap the room's sections for its own.
    openHelp();
    EXPECT_TRUE(sectionShown(2) && sectionShown(3)) << "the mini-game's text hint and skip";
    EXPECT_FALSE(sectionShown(0));
    EXPECT_TRUE(shown(5));
    closeHelp();
}

TEST_F(MiniGameSkipOfferTest, AfterASkipTheHintNoLongerNamesTheSkippedMiniGame) {
    openMiniGame("Lockbox", false);
    // Given straight to the hand, without a search by the manager, so the hint is known to name
    // the mini-game before the skip.
    hand->ShowHint(ConditionEvent::CompleteMiniGame, {"Lockbox"}, false, 1);
    EXPECT_EQ(game::testing::HintOperations::Describe(), "minigame Lockbox");
    hints->SkipMiniGameClicked();
    play(0.5);
    // Only the old answer is ruled out; what the hint says instead is left open. Finish is not
    // called in this test, so the skip alone has to bring the change about.
    EXPECT_NE(game::testing::HintOperations::Describe(), "minigame Lockbox");
    EXPECT_EQ(economy->skips, 2);
}

} // namespace
