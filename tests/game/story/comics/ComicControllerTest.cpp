// The comics on the fake clock: panels fade in and stay for their clips and
// duration, a comic runs through all its parts and stops on the next control
// with its reaction and first-time-user step, next during a fade jumps, the
// blink and what follows it, a missing id, the back button outside a comic,
// the level entry with the story mode off, and the screen fitting.
#include "support/LevelTestUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/room/input/InputManager.h"
#include "game/story/comics/ComicController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

namespace {

using game::ComicController;
using game::DialogIDs;
using game::SoundItem;

// Runs the comics controller on a small hand-built scene and watches what it sends out. The
// fixture adds the dialogs, reactions, events and sounds around it and records dialog and reaction
// signals in vectors, while addPart and poolClip build panels and clips with known lengths. Tests
// then start a comic or blink directly, through LevelStarted or through a reaction, move time on,
// and compare panel alphas with the recorded signals. The recordings grow through a test, so they
// are cleared wherever only later signals should count.
class ComicControllerTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::levelStatics.random.emplace(7);
        game::Constants::firebaseLogEnabled = true;
        ui = add<game::UIManager>("UI");
        ui->showDialog.add([this](DialogIDs id) { shown.push_back(id); });
        ui->closeDialog.add([this](DialogIDs id) { closed.push_back(id); });
        bus = add<game::ReactionController>("Reactions");
        bus->hint.add([this](const std::string& id, game::CompletionType) { reactions.push_back(id); });
        add<game::EventLoggingController>("Events");
        sounds = add<game::SoundManager>("Sounds");
        comics = add<ComicController>("Comics");
        comics->comicHolder = world().createObject("Holder", comics->gameObject());
        comics->blinkingAnim = world().createObject("Blink", comics->gameObject());
        comics->blackScreen = world().createObject("Black", comics->gameObject());
        frames(1);
        // The holder, blink and cover were assigned after the component was added, so switching it
        // off and on lets its enabling code run with them in place.
        comics->setEnabled(false); // enabled again as with its scene fields set
        comics->setEnabled(true);
        // Drops the dialogs opened during start-up, so that tests can compare the whole list.
        shown.clear();
    }

    // One part of `panels` panels of `duration` seconds each.
    void addPart(int id, int panels, float duration = 1) {
        // Parts with the same id form one comic, played in the order added. groups collects the
        // panels across all parts, so 101 with two panels, 101 with one and 102 with one take
        // indices 0 to 3 in alphas().
        ComicController::ComicPart part;
        part.comicIndex = id;
        for (int i = 0; i < panels; ++i) {
            ComicController::ComicGroup panel;
            panel.duration = duration;
            panel.comicCanvasGroup = add<engine::CanvasGroup>("Panel", comics->comicHolder.get());
            panel.comicCanvasGroup->alpha = 0; // as the comics hide them when enabled
            groups.push_back(panel.comicCanvasGroup.get());
            part.comicGroups.push_back(panel);
        }
        comics->allComics.push_back(part);
    }
    // A pooled, silent clip of the given length.
    void poolClip(SoundItem item, float seconds) {
        auto source = add<engine::AudioSource>("Clip", sounds->gameObject());
        auto loaded = engine::AsyncOperation<engine::AudioClip>::create();
        engine::AudioClip clip;
        clip.length = seconds;
        clip.silent = true;
        // The load is already finished when the source adopts it, so the clip's length can be read
        // at once and no sound file is needed.
        loaded.succeed(clip);
        source->setClip(engine::AudioSystem::of(engine->loop()).clips().adopt(loaded));
        sounds->mySoundPool[item].audioSource = source;
    }
    std::vector<float> alphas() const {
        std::vector<float> out;
        for (engine::CanvasGroup* g : groups) out.push_back(g->alpha);
        return out;
    }
    // Reads the steps from the analytics double in the order sent. Nothing here clears it, so the
    // list covers the whole test.
    std::vector<std::string> ftuSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : doubles.analytics->named("ftue")) steps.push_back(e.text("ftu_step"));
        return steps;
    }

    game::UIManager* ui = nullptr;
    game::ReactionController* bus = nullptr;
    game::SoundManager* sounds = nullptr;
    ComicController* comics = nullptr;
    std::vector<engine::CanvasGroup*> groups;
    std::vector<DialogIDs> shown, closed;
    std::vector<std::string> reactions;
};

TEST_F(ComicControllerTest, ATwoPartComicPlaysEveryPanelThenStopsOnNextWithItsReactionAndStep) {
    addPart(101, 2);
    addPart(101, 1);
    addPart(102, 1); // another comic: never reached
    comics->PlayComicWithID(101);
    EXPECT_TRUE(comics->comicHolder->activeSelf());
    EXPECT_FALSE(comics->blackScreen->activeSelf());
    seconds(0.1);
    EXPECT_NEAR(groups[0]->alpha, 0.5f, 0.1f) << "half way through the 0.2 s fade";
    seconds(0.15);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 0, 0, 0}));
    // A panel's duration includes its fade. The second panel starts at 1 s and is full at 1.2 s,
    // so it reads exactly 1 here at 1.25 s; were the 0.2 s added on top, it would only just have
    // begun to fade in.
    seconds(1);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0, 0}));
    seconds(1);
    // currentComic has moved to the second part of comic 101, whose only panel started at 2 s. The
    // earlier panels stay visible beside it.
    EXPECT_EQ(comics->currentComic, 1);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1, 0}));
    seconds(3);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1, 0})) << "the last panel waits for the next control";
    EXPECT_TRUE(reactions.empty());

    // On the last panel of the last part, next ends the comic: the reaction is named from the id,
    // and the tutorial dialog is closed exactly once.
    comics->NextComicGroupButton();
    EXPECT_EQ(reactions, std::vector<std::string>{"Comic101"});
    EXPECT_EQ(ftuSteps(), std::vector<std::string>{"ftu1_005_tut_comic1"});
    EXPECT_EQ(closed, std::vector<DialogIDs>{DialogIDs::TutorialDialog});
    EXPECT_FALSE(comics->IsPlaying());
    EXPECT_FALSE(comics->comicHolder->activeSelf()) << "the holder goes with the tutorial dialog";
    comics->NextComicGroupButton();
    EXPECT_EQ(reactions.size(), 1u) << "a stopped comic does not stop again";

    comics->PlayComicWithID(102); // the next chapter's comic starts clean
    EXPECT_TRUE(comics->comicHolder->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(groups[static_cast<size_t>(i)]->alpha, 0) << "comic 101 leaves no panel showing";
}

TEST_F(ComicControllerTest, APanelStaysItsClipsLessTheirTailPlusItsDuration) {
    poolClip(SoundItem::Slide_1, 3);
    poolClip(SoundItem::Slide_2, 2);
    addPart(5, 2);
    comics->allComics[0].comicGroups[0].soundEnums = {{SoundItem::Slide_1, 0, 0}, {SoundItem::Slide_2, 0, 0}};
    // The clips play one after the other: 3 + 2 s, plus the panel's 1 s, less 0.6 s in all for the
    // two tails, gives 5.4 s. The checks at 5.3 and 5.5 s below lie on either side of it.
    EXPECT_FLOAT_EQ(comics->PanelSeconds(comics->allComics[0].comicGroups[0]), 5.4f);
    comics->PlayComicWithID(5);
    seconds(5.3);
    EXPECT_EQ(groups[1]->alpha, 0);
    seconds(0.2);
    EXPECT_GT(groups[1]->alpha, 0);
    EXPECT_EQ(comics->currentComicGroup, 1);
}

TEST_F(ComicControllerTest, NextDuringAFadeShowsThePanelAndMovesOnAtOnce) {
    // With 4 s a panel, time alone cannot move the comic on within this test's 0.35 s, so the
    // change of panel must come from the button.
    addPart(3, 3, 4);
    comics->PlayComicWithID(3);
    seconds(0.1);
    comics->NextComicGroupButton();
    EXPECT_EQ(groups[0]->alpha, 1);
    EXPECT_EQ(comics->currentComicGroup, 1);
    // Longer than the 0.2 s fade, so the second panel is full, while the third shows that one
    // press moved on by one panel only.
    seconds(0.25);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0}));
    EXPECT_TRUE(reactions.empty());
}

TEST_F(ComicControllerTest, AnIdWithoutAComicIsLoggedClosesTheTutorialDialogAndPlaysNothing) {
    addPart(1, 1);
    // Made before the call so that it is listening when the error is logged.
    engine::LogCapture log;
    comics->PlayComicWithID(15);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no comic with id 15"));
    EXPECT_EQ(closed, std::vector<DialogIDs>{DialogIDs::TutorialDialog});
    EXPECT_FALSE(comics->IsPlaying());
    EXPECT_FALSE(comics->comicHolder->activeSelf());
    seconds(2);
    EXPECT_EQ(groups[0]->alpha, 0);
    EXPECT_TRUE(reactions.empty());
}

TEST_F(ComicControllerTest, BackActsOnlyWhileAComicRuns) {
    auto* hub = add<game::InputManager>("Input");
    comics->setEnabled(false); // attach to the hub made after the comics
    comics->setEnabled(true);
    shown.clear();
    addPart(2, 1, 0.5f);
    hub->systemBackButton.raise();
    EXPECT_TRUE(reactions.empty()) << "no comic yet";
    comics->PlayComicWithID(2);
    // The only panel's 0.5 s are long over, yet the comic still counts as running until a control
    // ends it. Back therefore acts here as next does.
    seconds(1);
    hub->systemBackButton.raise();
    EXPECT_EQ(reactions, std::vector<std::string>{"Comic2"});
    hub->systemBackButton.raise();
    EXPECT_EQ(reactions.size(), 1u) << "the finished comic stops once";
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ComicControllerTest, TheBlinkEndsWithItsReactionAndWhatTheFirstRoomAsksNext) {
    struct Case {
        const char* name;
        const char* room;
        bool storyMode;
        bool tutorialDone;
        bool storyDialog; // shown after the blink
        bool tutorial;    // the first-room tutorial switched on
    } cases[] = {
        {"first room, story mode", "A1", true, false, true, false},
        {"first room, no story", "A1", false, false, false, true},
        {"first room done", "A1", true, true, false, false},
        {"another room", "A2", true, false, false, false},
    };
    auto* levels = add<game::LevelManager>("Levels");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels->singleLevel = level_test::makeLevel(c.room);
        game::Constants::storyEnabled = c.storyMode;
        // A static flag that the second case switches on; without this reset the cases after it
        // would read true.
        game::GameplayScreen::tutorialEnabled = false;
        // The stored key decides whether the first room's tutorial is done, so it is set or
        // removed for each case and nothing carries over from the one before.
        if (c.tutorialDone) store().setInt("TutorialCompleted", 1);
        else store().deleteKey("TutorialCompleted");
        reactions.clear();
        shown.clear();
        comics->blackScreen->setActive(true);
        // The id -1 asks for the blink and is not looked up among the comics, so no part has to be
        // added and the holder stays hidden.
        comics->PlayComicWithID(-1);
        EXPECT_TRUE(comics->blinkingAnim->activeSelf());
        EXPECT_FALSE(comics->comicHolder->activeSelf());
        seconds(0.25);
        EXPECT_FALSE(comics->blackScreen->activeSelf());
        // Now 1.65 s in, with no reaction yet; at 1.75 s it has come. The cover was already gone
        // at 0.25 s, well before the blink's end.
        seconds(1.4);
        EXPECT_TRUE(reactions.empty());
        seconds(0.1);
        EXPECT_EQ(reactions, std::vector<std::string>{"BlinkDone"});
        // The empty check must come first, since back() on an empty vector is undefined and two of
        // the cases expect no story dialog.
        EXPECT_EQ(!shown.empty() && shown.back() == DialogIDs::StoryDialog, c.storyDialog);
        EXPECT_EQ(game::GameplayScreen::tutorialEnabled, c.tutorial);
    }
    // Checked after all four cases, so it also shows that repeated first-room blinks and the other
    // room add no further step.
    EXPECT_EQ(ftuSteps(), std::vector<std::string>{"ftu_stry1_002_level_started"}) << "the step is sent once";
}

TEST_F(ComicControllerTest, WithTheStoryModeOffAComicLevelPlaysItsComic) {
    auto* order = add<game::LevelOrder>("Order");
    addPart(10, 1);
    frames(1);
    shown.clear(); // what the level order opens at its start
    // The index counts from 0, so 9 is level 10, which plays the comic with id 10.
    order->startedLevelIndex = 9;
    game::Constants::noComic = false;
    game::Constants::storyEnabled = true;
    comics->LevelStarted();
    // A level's comic starts a moment after its dialog, so a check straight after LevelStarted
    // would pass even if one were on its way.
    seconds(0.2);
    EXPECT_FALSE(comics->IsPlaying()) << "the story mode shows no comic";

    game::Constants::storyEnabled = false;
    comics->LevelStarted();
    EXPECT_EQ(shown, std::vector<DialogIDs>{DialogIDs::TutorialDialog});
    seconds(0.2);
    EXPECT_TRUE(comics->IsPlaying());
    EXPECT_EQ(comics->comicIndex, 10);

    // Ends comic 10 first; otherwise IsPlaying would still be true from it and say nothing about
    // level 4.
    comics->StopComic(true);
    order->startedLevelIndex = 3; // level 4: no comic, the black cover goes
    comics->blackScreen->setActive(true);
    comics->LevelStarted();
    seconds(0.2);
    EXPECT_FALSE(comics->IsPlaying());
    EXPECT_FALSE(comics->blackScreen->activeSelf());
}

TEST_F(ComicControllerTest, AFirstRoomEntryStillUnderItsCoverBlinksOnceWhateverTheStoryMode) {
    auto* order = add<game::LevelOrder>("Order");
    frames(1);
    struct Case {
        const char* name;
        int startedLevel;
        bool cover;
        bool storyMode;
        bool blinkRunning;
        bool blinks; // a blink starts at the entry
    } cases[] = {
        {"first room under its cover", 0, true, true, false, true},
        {"the same with the story mode off", 0, true, false, false, true},
        {"cover already lifted", 0, false, true, false, false},
        {"the opening blink still running", 0, true, true, true, false},
        {"a later room", 3, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order->startedLevelIndex = c.startedLevel;
        game::Constants::storyEnabled = c.storyMode;
        comics->blackScreen->setActive(c.cover);
        if (c.blinkRunning) comics->PlayComicWithID(-1);
        seconds(0.1);
        // Hidden by hand so that activeSelf after LevelStarted tells only whether the entry
        // started a blink. In the case where one is already running, the object would otherwise
        // still be on and look like a new one.
        comics->blinkingAnim->setActive(false);
        comics->LevelStarted();
        EXPECT_EQ(comics->blinkingAnim->activeSelf(), c.blinks) << "a blink starts";
        seconds(0.25);
        // In the first room the cover must be gone whichever way the case went: lifted by the new
        // blink, by the one already running, or before the entry.
        if (c.startedLevel == 0) {
            EXPECT_FALSE(comics->blackScreen->activeSelf());
        }
        // Outlasts a blink of about 1.7 s, so the next case does not begin with one still running.
        seconds(2);
        EXPECT_FALSE(comics->IsBlinking());
    }
}

TEST_F(ComicControllerTest, TheComicReactionOpensTheTutorialDialogAndPlaysItsComic) {
    addPart(101, 1);
    auto* levels = add<game::LevelManager>("Levels");
    auto* holder = add<game::AddressablesHolder>("InteractableAssets");
    levels->holders.push_back(holder);
    game::ReactionEvent comic;
    comic.reactionId = "DoorOpened";
    comic.reactionType = game::ReactionType::Comic;
    comic.comicIndex = 101;
    add<game::ReactionObject>("Opening", holder->gameObject())->reactionEvents = {comic};
    // The bus has to collect the reactions after the object is placed under a registered holder;
    // this call makes DoorOpened known before it is invoked.
    bus->FindInInteractables();
    bus->InvokeReaction("DoorOpened", game::CompletionType::Normal);
    // Two frames are about 0.03 s: enough for the dialog to open, but short of the 0.1 s before
    // the comic. The further 0.1 s below passes that mark.
    frames(2);
    EXPECT_EQ(shown, std::vector<DialogIDs>{DialogIDs::TutorialDialog});
    EXPECT_FALSE(comics->IsPlaying()) << "the comic starts 0.1 s after its dialog";
    seconds(0.1);
    EXPECT_TRUE(comics->IsPlaying());
    EXPECT_EQ(comics->comicIndex, 101);
}

TEST(ComicFittingTest, NarrowScreensScaleTheHolderWiderOnesKeepIt) {
    EXPECT_NEAR(ComicController::FittingScale(1.5f, 2.16f), 0.7255f, 1e-4f);
    EXPECT_NEAR(ComicController::FittingScale(2.16f, 2.16f), 0.9500f, 1e-3f);
    // Zero is the answer for a screen wider than the reference and means that the holder keeps its
    // scale, not that it shrinks to nothing. A screen of exactly the reference ratio is still
    // scaled, to 0.95.
    EXPECT_EQ(ComicController::FittingScale(2.2f, 2.16f), 0);
}

} // namespace
