// The mini-game frame: the hub's current mini-game, finishing and skipping
// with their events and reports, the controllers' registration, input and
// blocking parts, the marker's HUD mode and keypad hint, and the finisher.
#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/level/minigame/MiniGameFinisher.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/ui/GameplayScreen.h"

#include <algorithm>

using namespace level_test;
using game::MiniGameInputController;
using game::MinigameController;
using game::MinigameObject;
using Lines = std::vector<std::string>;

namespace {

// A controller that writes down what reaches it and finishes on a skip.
class RecordingController : public MiniGameInputController {
public:
    // Points at the fixture's list, which must outlive the controller's use of it; while null,
    // nothing is written down.
    Lines* calls = nullptr;
    std::string label;

    void Pressed(engine::Vec2 p, engine::RaycastHit2D) override { note("pressed " + std::to_string(int(p.x))); }
    void Holding(engine::Vec2 p) override { note("holding " + std::to_string(int(p.x))); }
    void Released(engine::Vec2 p, bool isClick, engine::RaycastHit2D) override {
        note("released " + std::to_string(int(p.x)) + (isClick ? " click" : ""));
    }
    // Finishing from inside the skip is what makes a hub skip end in a completed event. The base
    // call comes first and clears the animation flag.
    void MiniGameSkipped() override {
        MiniGameInputController::MiniGameSkipped();
        note("skipped");
        if (auto* hub = MinigameController::instance.get()) hub->Finish();
    }

private:
    void note(const std::string& what) {
        if (calls) calls->push_back(label + " " + what);
    }
};

// The fixture plays the input hub: the static hooks keep a list of enabled controllers, and press,
// hold and release pass input to them. Events, controller calls and analytics reports are turned
// into lines of text, so a test can compare both content and order in one go.
class MinigameTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::Constants::firebaseLogEnabled = true;
        // The hooks must be in place before a controller is enabled, or it would be missing from
        // the registered list.
        MiniGameInputController::registerHook.add([this](MiniGameInputController* c) { registered.push_back(c); });
        MiniGameInputController::unregisterHook.add([this](MiniGameInputController* c) {
            registered.erase(std::remove(registered.begin(), registered.end(), c), registered.end());
        });
        events = add<game::InteractableObjectEvents>("Events");
        analytics = add<game::EventLoggingController>("Analytics");
        hud = add<game::GameplayScreen>("HUD");
        hub = add<MinigameController>("Minigames");
        events->completeMinigame.add([this](game::InteractableObject* o) { heard.push_back("completed " + o->GetInteractableName()); });
        events->skipMinigame.add([this](game::InteractableObject* o) { heard.push_back("skipped " + o->GetInteractableName()); });
    }
    void TearDown() override {
        // The hooks are static and capture this fixture, so left in place they would call into a
        // destroyed object during the next test.
        MiniGameInputController::registerHook.clear();
        MiniGameInputController::unregisterHook.clear();
        // These requests are static as well; one left pending would change the mode of the next
        // test's HUD.
        game::GameplayScreen::isKeypadNext = false;
        game::GameplayScreen::skipOnEnable = false;
        LevelFixture::TearDown();
    }

    struct Minigame {
        MinigameObject* marker;
        RecordingController* controller;
    };
    // A mini-game root named by its interactable name, with one controller below it.
    Minigame makeMinigame(const std::string& name, bool isInScene = false) {
        engine::GameObject* root = world().createObject(name);
        root->setActive(false); // configured as scene data is, then shown
        root->addComponent<game::InteractableCollection>()->interactableName = name;
        auto* marker = root->addComponent<MinigameObject>();
        marker->isInScene = isInScene;
        // Created under an inactive root, the controller does not register yet, which leaves time
        // to set its list and label.
        auto* controller = add<RecordingController>(name + "Buttons", root);
        controller->calls = &calls;
        controller->label = name;
        // Showing the root enables the controller below it, so it is already in the registered
        // list when this returns.
        root->setActive(true);
        return {marker, controller};
    }
    // The input hub's dispatch: every registered controller, over a copy.
    void press(float x) {
        for (auto* c : snapshot()) c->Pressed({x, 0}, {});
    }
    void hold(float x) {
        for (auto* c : snapshot()) c->Holding({x, 0});
    }
    void release(float x, bool click) {
        for (auto* c : snapshot()) c->Released({x, 0}, click, {});
    }
    // Returns a copy because a controller may finish its mini-game while handling input, which
    // disables it and erases it from the registered list in mid-loop.
    std::vector<MiniGameInputController*> snapshot() const { return registered; }

    Lines reports() const {
        Lines out;
        // Joins status and name, so a report with status started for unknown_level_Lock reads
        // "started unknown_level_Lock".
        for (const auto& e : doubles.analytics->named("gp_minigame_progress"))
            out.push_back(e.text("status") + " " + e.text("minigame_name"));
        return out;
    }

    engine::LogCapture log;
    game::InteractableObjectEvents* events = nullptr;
    game::EventLoggingController* analytics = nullptr;
    game::GameplayScreen* hud = nullptr;
    MinigameController* hub = nullptr;
    std::vector<MiniGameInputController*> registered;
    Lines calls;
    Lines heard;
};

TEST_F(MinigameTest, AnOpenedMinigameBecomesCurrentSwitchesTheHudAndReportsStartedOncePerEntry) {
    Minigame lock = makeMinigame("Lock");
    // A leftover name from an earlier mini-game, which opening a new one must clear.
    hub->lastMGObject = "Lock";
    hub->SetMinigame(lock.marker);
    EXPECT_EQ(hub->currentMinigame.get(), lock.marker);
    EXPECT_TRUE(hub->lastMGObject.empty());
    EXPECT_TRUE(hub->IsMiniGameOpened());
    EXPECT_TRUE(hub->IsMiniGameActive());
    EXPECT_FALSE(hub->IsInScene());
    EXPECT_TRUE(hud->miniGameMode);

    // Passing null closes the mini-game but does not forget that its start was reported, so
    // reopening it adds no second line.
    hub->SetMinigame(nullptr);
    EXPECT_FALSE(hub->IsMiniGameOpened());
    hub->SetMinigame(lock.marker); // again in the same entry
    EXPECT_EQ(reports(), (Lines{"started unknown_level_Lock"}));

    // Raising this event begins a new entry and lets the same start be reported once more.
    game::LevelManager::levelStarted.raise(); // a new level entry
    hub->SetMinigame(lock.marker);
    EXPECT_EQ(reports(), (Lines{"started unknown_level_Lock", "started unknown_level_Lock"}));

    // Opened and active are separate: the mini-game is still current here, but its own flag makes
    // it inactive.
    lock.marker->isActive = false;
    EXPECT_FALSE(hub->IsMiniGameActive());
}

TEST_F(MinigameTest, AnInSceneMinigameNeverSwitchesTheHud) {
    Minigame shelf = makeMinigame("Shelf", true);
    hub->SetMinigame(shelf.marker);
    EXPECT_TRUE(hub->IsInScene());
    EXPECT_FALSE(hud->miniGameMode);
    // Switched on by hand, so that a marker wrongly resetting the HUD when it hides would show up.
    hud->miniGameMode = true;
    shelf.marker->gameObject()->setActive(false);
    EXPECT_TRUE(hud->miniGameMode) << "nor when it hides";
}

TEST_F(MinigameTest, AMinigameShownBeforeTheHudLeavesItsRequestForTheHud) {
    hud->gameObject()->setActive(false);
    // With no HUD instance to switch, the marker can only leave its request in the static flags.
    game::GameplayScreen::instance = nullptr;
    Minigame keypad = makeMinigame("Keypad");
    // Set after the mini-game was shown but before it becomes current, so the keypad request must
    // come from SetMinigame.
    keypad.marker->keypadHint = true;
    hub->SetMinigame(keypad.marker);
    EXPECT_TRUE(game::GameplayScreen::skipOnEnable);
    EXPECT_TRUE(game::GameplayScreen::isKeypadNext);
    // Enabling the HUD takes up both requests and clears skipOnEnable, so the request is used
    // once.
    hud->gameObject()->setActive(true);
    EXPECT_TRUE(hud->miniGameMode);
    EXPECT_TRUE(hud->keypadMode);
    EXPECT_FALSE(game::GameplayScreen::skipOnEnable);
}

TEST_F(MinigameTest, EnabledControllersRegisterAndReceiveEveryPressHoldAndRelease) {
    Minigame lock = makeMinigame("Lock");
    ASSERT_EQ(registered, (std::vector<MiniGameInputController*>{lock.controller}));
    press(1);
    hold(2);
    release(3, true);
    release(4, false);
    EXPECT_EQ(calls, (Lines{"Lock pressed 1", "Lock holding 2", "Lock released 3 click", "Lock released 4"}));

    // Disabling in the middle of an animation must not leave the controller blocked: the flag is
    // cleared and stays clear when it is enabled and registered again.
    lock.controller->BlockAnimation("wheel");
    lock.controller->setEnabled(false);
    EXPECT_TRUE(registered.empty());
    EXPECT_FALSE(lock.controller->isAnimationActive) << "disabling clears the flag";
    lock.controller->setEnabled(true);
    EXPECT_EQ(registered.size(), 1u);
    EXPECT_FALSE(lock.controller->isAnimationActive);
}

TEST_F(MinigameTest, BlockingPartsKeepTheAnimationFlagUntilTheLastIsReleased) {
    Minigame lock = makeMinigame("Lock");
    MiniGameInputController* c = lock.controller;
    // Each step runs on the state left by the one before, so their order matters. The flag holds
    // as long as a part is left in blockingBugs: lid and wheel make two, releasing lid leaves one,
    // and only releasing wheel clears it.
    struct Step {
        const char* what;
        bool block;
        const char* part;
        bool active;
        size_t parts;
    };
    const Step steps[] = {
        {"block a part", true, "lid", true, 1},
        {"the same part again adds nothing", true, "lid", true, 1},
        {"a second part", true, "wheel", true, 2},
        {"one of two released", false, "lid", true, 1},
        {"an unknown name with a part left", false, "ghost", true, 1},
        {"the last released", false, "wheel", false, 0},
        {"an unknown name with none left", false, "ghost", false, 0},
    };
    for (const Step& s : steps) {
        if (s.block) c->BlockAnimation(s.part);
        else c->UnblockAnimation(s.part);
        EXPECT_EQ(c->isAnimationActive, s.active) << s.what;
        EXPECT_EQ(c->blockingBugs.size(), s.parts) << s.what;
    }
    c->BlockAnimation("lid");
    // A skip drops the flag alone. This is the one case here where the flag is off while a part is
    // still listed.
    c->MiniGameSkipped();
    EXPECT_FALSE(c->isAnimationActive);
    EXPECT_EQ(c->blockingBugs, (Lines{"lid"})) << "a skip keeps the parts";
}

TEST_F(MinigameTest, AKeypadReleaseUnblocksAfterItsDelayAndASecondReleaseRestartsIt) {
    Minigame lock = makeMinigame("Lock");
    MiniGameInputController* c = lock.controller;
    c->PressKeypad();
    EXPECT_TRUE(c->isAnimationActive);
    c->ReleaseKeypad(0.5f);
    // The first release would unblock at 0.5 s. The second, at 0.3 s, moves that to 0.8 s, so the
    // flag still holds at 0.6 s and is gone at 0.9 s.
    seconds(0.3);
    c->PressKeypad();
    c->ReleaseKeypad(0.5f);
    seconds(0.3);
    EXPECT_TRUE(c->isAnimationActive) << "the first delay was restarted";
    seconds(0.3);
    EXPECT_FALSE(c->isAnimationActive);
    EXPECT_TRUE(c->blockingBugs.empty());
}

TEST_F(MinigameTest, FinishingRaisesTheCompletedEventHidesTheMinigameAndHappensOnce) {
    Minigame lock = makeMinigame("Lock");
    hub->SetMinigame(lock.marker);
    ASSERT_TRUE(hud->miniGameMode);
    // One call raises the event, hides the root, which unregisters the controller below it, and
    // takes the HUD out of mini-game mode. The marker stays current, so later calls still find it.
    hub->Finish();
    EXPECT_EQ(heard, (Lines{"completed Lock"}));
    EXPECT_FALSE(lock.marker->gameObject()->activeSelf());
    EXPECT_TRUE(registered.empty()) << "its controllers are disabled with it";
    EXPECT_FALSE(hud->miniGameMode);
    EXPECT_EQ(hub->currentMinigame.get(), lock.marker) << "current until its zone closes";

    // Both calls find a current mini-game that has already finished, so they log it and raise no
    // event; the skip sends no report either.
    hub->Finish();
    hub->Skip();
    EXPECT_EQ(heard, (Lines{"completed Lock"}));
    EXPECT_EQ(reports(), (Lines{"started unknown_level_Lock", "completed unknown_level_Lock"}));
    EXPECT_TRUE(log.contains("already finished"));
}

TEST_F(MinigameTest, FinishAndSkipWithoutAnOpenMinigameLogAndChangeNothing) {
    // Enabled in the room but never made current, so the empty call list also proves that the skip
    // does not reach it.
    makeMinigame("Lock");
    hub->Finish();
    hub->Skip();
    EXPECT_EQ(log.count("You must have an active mini game"), 2u);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(MinigameTest, ASkipReachesOnlyTheCurrentMinigameAndEndsInItsFinish) {
    Minigame lock = makeMinigame("Lock");
    Minigame shelf = makeMinigame("Shelf", true); // enabled in the room meanwhile
    // Both controllers are registered, so registration alone cannot tell which one a skip is for;
    // the hub has to match the controller to the current marker.
    ASSERT_EQ(registered.size(), 2u);
    hub->SetMinigame(lock.marker);
    EXPECT_TRUE(hub->IsControllerOfCurrent(lock.controller));
    EXPECT_FALSE(hub->IsControllerOfCurrent(shelf.controller));

    // The hub raises the skipped event and its report, then tells the controller, whose
    // MiniGameSkipped calls Finish on the hub. That nested call adds the completed event and
    // report, hence their order below.
    hub->Skip();
    EXPECT_EQ(calls, (Lines{"Lock skipped"}));
    EXPECT_EQ(heard, (Lines{"skipped Lock", "completed Lock"}));
    EXPECT_TRUE(shelf.marker->gameObject()->activeSelf());
    EXPECT_EQ(reports(), (Lines{"started unknown_level_Lock", "skipped unknown_level_Lock", "completed unknown_level_Lock"}));
}

TEST_F(MinigameTest, AFinishAfterANewEntryCountsAgainForAReloadedMinigame) {
    Minigame lock = makeMinigame("Lock");
    // Finish also takes a marker directly, with no SetMinigame before it, so no start is reported.
    hub->Finish(lock.marker);
    EXPECT_EQ(heard, (Lines{"completed Lock"}));
    EXPECT_EQ(reports(), (Lines{"completed unknown_level_Lock"})) << "no start report for a direct finish";
    // A new entry forgets which mini-games were finished; without it the second finish would be
    // refused as a repeat.
    game::LevelManager::levelStarted.raise();
    // The first finish hid the root, so it is shown again as a reloaded room would show it.
    lock.marker->gameObject()->setActive(true);
    hub->Finish(lock.marker);
    EXPECT_EQ(heard, (Lines{"completed Lock", "completed Lock"}));
}

TEST_F(MinigameTest, AnalyticsNamesUseTheLevelFromItsSixthCharacterAndTheInteractableName) {
    auto* manager = add<game::LevelManager>("LevelManager");
    Minigame lock = makeMinigame("Lock");
    // Has no InteractableCollection, so its name falls back to that of the game object.
    auto* bare = add<MinigameObject>("BareObject");
    // The level part is what follows the first five characters: "Room A1" gives A1, while "Room "
    // leaves nothing and falls back to unknown_level, as does having no level. A null object gives
    // an empty name.
    struct Case {
        const char* level; // nullptr: no level
        MinigameObject* object;
        std::string expected;
    } cases[] = {
        {nullptr, lock.marker, "unknown_level_Lock"},
        {"Room A1", lock.marker, "A1_Lock"},
        {"Room ", lock.marker, "unknown_level_Lock"},
        {"Room B2", bare, "B2_BareObject"},
        {"Room B2", nullptr, ""},
    };
    for (const Case& c : cases) {
        // The level is built from a known room, and the next line then replaces its name with the
        // one under test.
        manager->singleLevel = c.level ? makeLevel("A1") : nullptr;
        if (c.level) manager->singleLevel->levelName = c.level;
        EXPECT_EQ(MinigameController::BuildMinigameName(c.object), c.expected) << (c.level ? c.level : "none");
    }
    manager->singleLevel = nullptr;
    // The repeated status is dropped within the same entry, and peeked sends nothing even though
    // it is new, so one report remains.
    hub->TryLogProgress(lock.marker, "hinted");
    hub->TryLogProgress(lock.marker, "hinted");
    hub->TryLogProgress(lock.marker, "peeked");
    EXPECT_EQ(reports(), (Lines{"hinted unknown_level_Lock"}));
}

TEST_F(MinigameTest, ASelfRegisteringMinigameBecomesCurrentWhenShown) {
    engine::GameObject* root = world().createObject("Safe");
    root->setActive(false);
    root->addComponent<game::InteractableCollection>()->interactableName = "Safe";
    auto* marker = root->addComponent<MinigameObject>();
    // Set while the root is still inactive, because the marker reads it when it is enabled.
    marker->registerOnEnable = true;
    EXPECT_FALSE(hub->IsMiniGameOpened());
    root->setActive(true);
    EXPECT_EQ(hub->currentMinigame.get(), marker);
}

TEST_F(MinigameTest, TheKeypadHintPointsAtTheFirstWrongSlotAndStopsWhenAllAreRight) {
    Minigame keypad = makeMinigame("Keypad");
    MinigameObject* m = keypad.marker;
    // Three slots, none of them done, so the hint starts at slot 0.
    m->keypadSlots.resize(3);
    m->ShowHint();
    EXPECT_FALSE(m->isHintPlaying()) << "not a keypad-hint mini-game";
    m->keypadHint = true;
    m->ShowHint();
    EXPECT_EQ(m->PointedSlot(), 0);
    m->SetStepDone(0, true);
    EXPECT_EQ(m->PointedSlot(), 1);
    // Finishing a later slot does not move the hint, since slot 1 is still the first wrong one.
    // Index 7 lies outside the three slots, so it is logged and changes nothing.
    m->SetStepDone(2, true);
    m->SetStepDone(7, true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "keypad slot 7 does not exist"));
    EXPECT_EQ(m->PointedSlot(), 1);
    // With slots 0 and 2 already done this completes the set: the hint stops and the pointed slot
    // becomes -1.
    m->SetStepDone(1, true);
    EXPECT_FALSE(m->isHintPlaying());
    EXPECT_EQ(m->PointedSlot(), -1);

    m->ShowHint(); // every slot is done: stops at once
    EXPECT_FALSE(m->isHintPlaying());
}

TEST_F(MinigameTest, TheFinisherKeepsTheLastMinigameOfItsNameAndFinishesIt) {
    makeMinigame("Lock");
    // Shares its name with the first, so the look-up has two matches and must keep the later one.
    Minigame second = makeMinigame("Lock");
    auto* finisher = add<game::MiniGameFinisher>("Finisher");
    finisher->minigameName = "Lock";
    auto* missing = add<game::MiniGameFinisher>("Missing");
    missing->minigameName = "Nothing";
    // The names are set after the finishers are added, so a frame has to pass before their look-up
    // can be checked.
    frames(1);
    EXPECT_EQ(finisher->minigame.get(), second.marker);
    // Works through the marker the finisher kept, though neither mini-game was made current on the
    // hub.
    finisher->Finish();
    EXPECT_EQ(heard, (Lines{"completed Lock"}));
    EXPECT_FALSE(second.marker->gameObject()->activeSelf());
    // No mini-game bears this name, so the finisher holds none and logs an error.
    missing->Finish();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot finish \"Nothing\""));
}

} // namespace
