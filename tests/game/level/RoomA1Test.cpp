// Room A1 as shipped: the start scene loads it behind the menu through the
// level list and the loader with its sounds and music, and the events of a
// full solution finish it.
#include "support/OnboardingTestUtil.h"
#include "support/LevelTestUtil.h"

#include "engine/physics/Collider2D.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/content/SelfDestruct.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/puzzles/roomA/CustomDosijeA1.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/room/InteractableObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/Constants.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/story/EnvelopeClickA1Helper.h"
#include "game/story/comics/ComicController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/UIManager.h"

#include <chrono>
#include <optional>
#include <thread>

using namespace level_test;

namespace {

// Starts the real first room for each test and drives it through its own objects and events.
// Everything the reaction bus announces, apart from the BeforeHint type, is recorded in order, so
// a test can compare the whole course of a solution.
class RoomA1Test : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The log is reached through static calls and outlives a single fixture, so it is cleared
        // before the start and again in TearDown. Otherwise entries of another test could answer
        // the outcome checks.
        game::ReactionLog::Clear();
        // A fatal failure inside the helper would not end SetUp by itself. This wrapper does,
        // before the singletons below are read.
        ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
        seconds(0.5); // the HUD's level entry ("LevelStarted") comes before play
        bus = game::ReactionController::instance.get();
        events = game::InteractableObjectEvents::instance.get();
        ASSERT_TRUE(bus && events && game::InteractionController::instance);
        bus->hint.add([this](std::string id, game::CompletionType type) {
            // The first room's tutorial hints run beside the solution once the envelope is read.
            if (type == game::CompletionType::BeforeHint) return;
            // Stored as id and type joined by a slash, such as "LampOn/Undone", which is the form
            // count() and the expected list use.
            reactions.push_back(id + "/" + engine::enumName(type));
        });
    }
    void TearDown() override {
        game::ReactionLog::Clear();
        LevelFixture::TearDown();
    }

    // Goes from the name to its collection and from there to the object beside it. An unknown name
    // records a failure and gives null.
    game::InteractableObject* object(const std::string& name) {
        game::InteractableCollection* c = game::InteractionController::instance->FindCollection(name);
        EXPECT_TRUE(c) << name;
        return c ? c->gameObject()->getComponent<game::InteractableObject>() : nullptr;
    }
    // The search includes inactive objects, so an item can be found while it is hidden. The first
    // one with the name wins.
    game::InventoryObjectCollection* item(const std::string& name) {
        for (auto* i : world().findObjectsOfType<game::InventoryObjectCollection>(true))
            if (i->interactableName == name) return i;
        ADD_FAILURE() << "no inventory item " << name;
        return nullptr;
    }
    // A press and a release that the input hub calls a click.
    void tap(const std::string& name) {
        game::InteractableObject* o = object(name);
        o->MouseDown({100, 100, 0});
        o->MouseUp({100, 100, 0}, true);
    }
    // Matches the whole recorded text, so the type must be given along with the id.
    int count(const std::string& reaction) const {
        return static_cast<int>(std::count(reactions.begin(), reactions.end(), reaction));
    }

    // As a member it is constructed before SetUp runs, which is why it also hears messages from
    // the start itself.
    engine::LogCapture log; // from before the engine starts
    game::ReactionController* bus = nullptr;
    game::InteractableObjectEvents* events = nullptr;
    std::vector<std::string> reactions;
};

// Plays the room from its entry to the stored result. The order of the steps matters, as the
// recorded reactions are compared as one exact sequence, so a step added or moved here needs the
// same change in the expected list.
TEST_F(RoomA1Test, AFullSolutionFinishesTheLevelOnceAndStoresItCompleted) {
    auto* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order);
    const std::shared_ptr<SingleLevel> level = order->finalLevels[order->startedLevelIndex];
    ASSERT_EQ(level->levelName, "Room A1");

    const std::vector<game::SelfDestruct*> puffs = world().findObjectsOfType<game::SelfDestruct>(true);
    ASSERT_EQ(puffs.size(), 1u);
    // A handle and not a plain pointer, because the dust destroys itself during the test. The
    // handle then tests false, where a pointer would dangle.
    engine::Handle<engine::GameObject> dust(puffs.front()->gameObject());
    ASSERT_TRUE(dust->name() == "DoorDust" && !dust->activeSelf()) << "the door's dust waits hidden";
    // Too early to open anything: the expected list starts with envelopeClicked and holds nothing
    // for this tap.
    tap("Door"); // the door waits for the envelope, the drawer and the painting
    ASSERT_TRUE(test_support::collectEnvelope([this](double s) { seconds(s); }));
    tap("Drawer");
    seconds(1); // the key shows in the open drawer
    // The key is collected by raising the event directly instead of by a tap. It yields KeyTaken,
    // and with the key gone the drawer's task ends as DrawerDone.
    events->interactableCollected.raise(object("Key"));
    // Three taps are needed to move the painting, yet they leave a single PaintingMoved in the
    // list.
    for (int i = 0; i < 3; ++i) tap("Painting");
    seconds(1); // the note falls out from behind the painting
    tap("Lamp");
    tap("Lamp"); // switched off again: undone
    events->interactableCollected.raise(object("Note"));
    // Showing the name and selecting the item are separate events, raised in this order. Reading
    // the note gives NoteRead and then completes the painting with PaintingDone.
    events->inventorySelectShowName.raise(item("Note"));
    events->inventorySelect.raise(item("Note"));
    EXPECT_TRUE(order->finalLevels[0]->levelState != State::Completed);
    // Dropping the key unlocks the door and the tap after it opens the door. These are two
    // reactions, DoorUnlocked and DoorOpened.
    events->interactableDroppedOn.raise(object("Key"), object("Door"));
    tap("Door");
    EXPECT_TRUE(dust && dust->activeSelf()) << "the opened door raises its dust";
    EXPECT_EQ(count("RoomSolved/Normal"), 0) << "the room waits for the dossier";
    engine::GameObject* dossier = object("Dossier")->gameObject();
    engine::GameObject* pages = dossier->findChild("Pages");
    ASSERT_TRUE(pages);
    tap("Dossier"); // opened: its pages show
    EXPECT_TRUE(pages->activeSelf());
    // Opening the dossier is not enough. The room hears DosijeClosed and DossierRead when the
    // pages are shut again.
    tap("Dossier"); // shut: the hook tells the room once
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_TRUE(dossier->getComponent<game::CustomDosijeA1>()->reactionInvoked);
    tap("Door");

    // AquariumDone stands before RoomSolved although the solve sets it off. It is raised while
    // RoomSolved is still being passed to the listeners, so the recorder hears the inner reaction
    // first.
    EXPECT_EQ(reactions, (std::vector<std::string>{
                             "envelopeClicked/Normal", "DrawerOpened/Normal", "KeyTaken/Normal", "DrawerDone/Normal", "PaintingMoved/Normal",
                             "LampOn/Normal", "LampOn/Undone", "NoteTaken/Normal", "NoteRead/Normal",
                             "PaintingDone/Normal", "DoorUnlocked/Normal", "DoorOpened/Normal",
                             "DossierOpened/Normal", "DosijeClosed/Normal", "DossierRead/Normal",
                             "AquariumDone/Normal", "RoomSolved/Normal"}))
        << "the door's reaction to the solved room starts the delayed finish while the solve is being heard";
    EXPECT_FALSE(object("Key")->gameObject()->activeSelf()) << "the used key is hidden";

    // The room ends through the delayed finish: for 2.5 s the blocker covers
    // the screen and the close-up's close button is faded out.
    seconds(0.1);
    EXPECT_EQ(count("AquariumDone/Normal"), 1);
    EXPECT_TRUE(game::LevelDoneDialog::isFirstAnimation);
    ASSERT_TRUE(order->blockGamePlay && order->closeZoomZone);
    EXPECT_TRUE(order->blockGamePlay->activeSelf());
    EXPECT_FLOAT_EQ(order->closeZoomZone->alpha, 0.0f);
    // Brings the time since the solve to 1.3 s, long enough for the dust to be gone and still well
    // inside the 2.5 s delay.
    seconds(1.2);
    EXPECT_FALSE(dust) << "the dust removes itself once it has settled";
    // 0.1 + 1.2 + 1.0 makes 2.3 s, just short of the delay, so the blocker must still be up and no
    // finish heard.
    seconds(1.0);
    EXPECT_EQ(count("Finish level/Normal"), 0) << "the finish waits 2.5 s";
    EXPECT_TRUE(order->blockGamePlay->activeSelf());
    // Now 2.6 s have passed, beyond the 2.5 s, so the finish has been heard once and the close
    // button is visible again.
    seconds(0.3);
    EXPECT_EQ(count("Finish level/Normal"), 1);
    EXPECT_FLOAT_EQ(order->closeZoomZone->alpha, 1.0f);
    seconds(0.2); // the tutorial's end shows 0.1 s after the finish, and the blocker goes
    EXPECT_TRUE(game::UIManager::instance->IsThisDialogActive(game::DialogIDs::TutorialCompleteDialog));
    EXPECT_FALSE(order->blockGamePlay->activeSelf());
    EXPECT_EQ(level->levelState, State::Completed);
    // The stored text is checked besides the level object, since the state has to reach the store
    // as well as memory.
    EXPECT_EQ(store().getString(level->LevelStateKey()), "Completed");

    // Reactions heard after the finish change nothing more.
    bus->InvokeReaction("RoomSolved", game::CompletionType::Normal);
    // Longer than the 2.5 s delay, so a second finish started by the repeated reaction would have
    // shown up by now.
    seconds(3);
    EXPECT_EQ(count("Finish level/Normal"), 1);
    EXPECT_EQ(store().getString(level->LevelStateKey()), "Completed");
    EXPECT_FLOAT_EQ(game::SingleLevelController::instance->progress, 1.0f);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log.contains("which no room object carries"));

    // The drawer's front slid on its animator, the door glowed by its tweens
    // and the moth flew on its skeleton; every sound entry named a loaded sound.
    auto outcome = [](const std::string& object, game::ReactionType kind) {
        // Returns the first entry for this object and kind. Without one it returns an empty
        // optional, which never equals Acted, so a reaction that did not run at all fails the
        // check too.
        for (const game::ReactionLogEntry& e : game::ReactionLog::entries())
            if (e.objectName == object && e.reactionType == kind) return std::optional(e.outcome);
        return std::optional<game::ReactionOutcome>();
    };
    EXPECT_EQ(outcome("DrawerReactions", game::ReactionType::Animation), game::ReactionOutcome::Acted);
    EXPECT_EQ(outcome("DoorGlow", game::ReactionType::CustomAnimation), game::ReactionOutcome::Acted);
    EXPECT_EQ(outcome("PaintingMoth", game::ReactionType::SpineAnimation), game::ReactionOutcome::Acted);
    for (const game::ReactionLogEntry& e : game::ReactionLog::entries()) {
        if (e.reactionType != game::ReactionType::PlaySound) continue;
        // Both parts are needed: the sound entry must have acted and must also have left no detail
        // text behind.
        EXPECT_TRUE(e.outcome == game::ReactionOutcome::Acted && e.detail.empty()) << e.reactionId << ": " << e.detail;
    }
}

// Covers the state right after the opening and the envelope's part in unlocking the door's task,
// without solving the room.
TEST_F(RoomA1Test, TheOpeningLiftsTheCoverAndTheDoorWaitsForTheEnvelope) {
    game::ComicController* comics = game::ComicController::instance.get();
    ASSERT_TRUE(comics && comics->blackScreen);
    EXPECT_FALSE(comics->blackScreen->activeSelf()) << "the blink lifted the first room's cover";
    EXPECT_FALSE(comics->IsBlinking());
    EXPECT_TRUE(game::GameplayScreen::instance && game::UIManager::instance->IsGameplayOnlyActive());

    game::SingleLevelController* rules = game::SingleLevelController::instance.get();
    auto collection = [&](const char* name) { return game::TaskCollection::Find(rules->level->taskCollection, name); };
    ASSERT_TRUE(collection("EnvelopeClick") && collection("Door"));
    EXPECT_TRUE(collection("EnvelopeClick")->isActive);
    // Ends the door's two other conditions directly, so the envelope alone can still hold the door
    // back. Once it is collected, the same collection must turn active.
    rules->FinishTaskWithName("Drawer");
    rules->FinishTaskWithName("Painting");
    // The refresh comes before isActive is read, so that the door is judged with both tasks
    // finished.
    rules->RefreshTaskCollection();
    EXPECT_FALSE(collection("Door")->isActive) << "the door waits for the envelope";

    std::vector<game::DialogIDs> shown;
    // Listens before the envelope is collected, so the list holds each dialog shown from then on.
    // Comparing the whole list also catches an additional dialog, such as a story opening after
    // the showcase.
    game::UIManager::instance->showDialog.add([&shown](game::DialogIDs id) { shown.push_back(id); });
    ASSERT_TRUE(test_support::collectEnvelope([this](double s) { seconds(s); }));
    EXPECT_EQ(shown, std::vector<game::DialogIDs>{game::DialogIDs::EvidenceShowcase})
        << "the first room's evidence opens no story after its showcase";
    EXPECT_TRUE(collection("EnvelopeClick")->isFinished);
    EXPECT_TRUE(collection("Door")->isActive);
    // The whole stored text is compared, so a renamed member or a changed number in the saved form
    // fails here.
    EXPECT_EQ(store().getString("StoryAssetsCollected"),
              R"({"collectedStoryAssets":[{"evidenceID":1,"assetType":3,"assetGroup":1,"lvlOrderType":2}]})");
}

// The envelope task must not block a room in which no envelope can be clicked. It ends at the
// entry if story mode is off or the envelope is hidden, and stays open when both are present.
TEST_F(RoomA1Test, TheEnvelopeTaskEndsAtTheRoomsEntryWhenNoEnvelopeWillCome) {
    game::SingleLevelController* rules = game::SingleLevelController::instance.get();
    game::EnvelopeClickA1Helper* helper = world().findObjectOfType<game::EnvelopeClickA1Helper>();
    game::StoryAssetSingleData* envelope = test_support::placedEnvelope();
    ASSERT_TRUE(rules && helper && envelope);
    struct Case {
        const char* name;
        bool storyOn;
        bool envelopeShown;
        bool finished;
    } cases[] = {
        {"the envelope waits", true, true, false},
        {"story mode off", false, true, true},
        {"no envelope placed", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the task first, because a case that finished it would otherwise decide the result
        // of the next one.
        rules->UnFinishTaskWithName("EnvelopeClick");
        game::Constants::storyEnabled = c.storyOn;
        envelope->gameObject()->setActive(c.envelopeShown);
        // Replays the entry by hand, after the case's settings are in place. The real entry
        // already took place during SetUp.
        bus->InvokeReaction("LevelStarted", game::CompletionType::Normal); // the room's entry
        frames(2);
        EXPECT_EQ(game::TaskCollection::Find(rules->level->taskCollection, "EnvelopeClick")->isFinished, c.finished);
    }
    // The switch is static and would carry over into later tests, so it is set back to on.
    game::Constants::storyEnabled = true;
}

// Asks the reaction objects how long they will play before any of these reactions has run. The
// moth and the glow report 1.2 s and 0.4 s of their own, while an animator entry counts as a flat
// 1 s.
TEST_F(RoomA1Test, TheTutorialTimesItsHintsByTheRoomsAnimations) {
    auto playingTime = [&](const std::string& object, const std::string& reaction) {
        for (auto* o : world().findObjectsOfType<game::ReactionObject>(true))
            if (o->gameObject()->name() == object) return o->CalculateDelay(reaction);
        // A missing object is reported by name, as the 0 returned below would only show up as a
        // wrong time.
        ADD_FAILURE() << "no reaction object " << object;
        return 0.0f;
    };
    EXPECT_FLOAT_EQ(playingTime("PaintingMoth", "PaintingDone"), 1.2f) << "the moth's flight, before its skeleton woke";
    EXPECT_FLOAT_EQ(playingTime("DoorGlow", "DoorUnlocked"), 0.4f) << "the glow's first tween";
    EXPECT_FLOAT_EQ(playingTime("DrawerReactions", "DrawerOpened"), 1.0f) << "an animator entry counts 1 s";
}

TEST_F(RoomA1Test, TheRoomPoolsItsSoundsAndPlaysItsOwnMusic) {
    game::SoundManager* sounds = game::SoundManager::instance.get();
    ASSERT_TRUE(sounds);
    for (const char* name : {"A1_Book", "A1_Coin", "Pickup_Gameplay_1", "ButtonRegular"})
        EXPECT_TRUE(sounds->IsPooled(name)) << name;
    // A first start shows the HUD at once: Room A1's loop on the level's player.
    engine::AudioSource* music = sounds->worldMusicSource.get();
    ASSERT_TRUE(music);
    // Waits until the music plays and its clip has a length. Each pass runs a frame and also
    // sleeps 1 ms of real time, and the limit of 5000 passes lets the test fail below instead of
    // hanging.
    for (int i = 0; i < 5000 && !(music->isPlaying() && music->clipLength() > 0); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(music->isPlaying());
    // Different clip handles show that the room plays its own music and not the menu's.
    EXPECT_NE(music->clipHandle(), sounds->menuMusicSource->clipHandle());
    EXPECT_FALSE(sounds->IsInMainMenu());
}

// Puts both menu animators back to their resting states and then starts the active level, to see
// each of them reach Load.
TEST_F(RoomA1Test, PlayingTheActiveLevelTurnsTheMenuToItsLoadAnimation) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order && order->cameraAnimator && order->playSectionAnimator);
    ASSERT_TRUE(order->cameraAnimator->hasController() && order->playSectionAnimator->hasController());
    // The first start played the room already; the menu is shown again at rest.
    order->cameraAnimator->gameObject()->setActive(true);
    // Clears a trigger that may be left from the first start, which could otherwise carry the
    // camera out of Idle before the level is started.
    order->cameraAnimator->resetTrigger("Load");
    order->cameraAnimator->play("Idle");
    order->playSectionAnimator->play("Entry");
    // Lets the animators take up the states just set. The asserts that follow make sure Load is
    // not already showing before the call under test.
    frames(2);
    ASSERT_TRUE(order->cameraAnimator->currentStateInfo(0).isName("Idle"));
    ASSERT_TRUE(order->playSectionAnimator->currentStateInfo(0).isName("Entry"));

    order->ActiveLevelStarted();
    // Checked with no frame in between, so the play section has to switch inside the call itself.
    // The camera is checked two frames later, when the play section must still be in Load.
    EXPECT_TRUE(order->playSectionAnimator->currentStateInfo(0).isName("Load")) << "the play section plays Load at once";
    frames(2);
    EXPECT_TRUE(order->cameraAnimator->currentStateInfo(0).isName("Load"));
    EXPECT_TRUE(order->playSectionAnimator->currentStateInfo(0).isName("Load"));
}

} // namespace
