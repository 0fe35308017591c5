// Sequence memory: the playback's timing and closed input, the idle replay,
// a wrong press at any position starting the sequence over, several
// sequences in turn, forgetting on close, the bulbs' reactions and replay at
// every opening, the phone's switched lights, the skip, and data that cannot be solved reported with the
// puzzle's path.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/memory/SequenceMemory.h"

using namespace lock_test;
using game::SequenceButton;
using game::SequenceMemory;

namespace {

// Builds a SequenceMemory with plain buttons on the lock rig's root, so that each test sets its
// own sequences and reads progress from the button overlays, the reaction counts and the
// completion count.
class SequenceMemoryTest : public LockRig {
protected:
    // Must run before openMemory, which opens the component made here. A test that changes
    // settings or button IDs does so between the two calls.
    void build(std::vector<std::vector<int>> sequences, int buttonCount = 4, int toComplete = 1) {
        memory = root->addComponent<SequenceMemory>();
        memory->sequencesToComplete = toComplete;
        for (auto& s : sequences) memory->sequences.push_back({std::move(s)});
        buttons.clear();
        for (int k = 0; k < buttonCount; ++k) {
            engine::GameObject* o = child("Button" + std::to_string(k), root);
            o->addComponent<engine::BoxCollider2D>();
            SequenceButton* b = o->addComponent<SequenceButton>();
            // The ID has to equal the button's index in allButtons, because sequence entries name
            // buttons by that number; another ID is reported as unsolvable data.
            b->ID = k;
            b->yellow = overlay("Yellow", o);
            b->red = overlay("Red", o);
            b->green = overlay("Green", o);
            memory->allButtons.emplace_back(b);
            buttons.push_back(o);
        }
    }
    // The overlay starts fully transparent, so an alpha above 0 in a test can only come from the
    // puzzle lighting it.
    engine::SpriteRenderer* overlay(const std::string& name, engine::GameObject* parent) {
        engine::SpriteRenderer* s = child(name, parent)->addComponent<engine::SpriteRenderer>();
        s->color = {0, 0, 0, 0};
        return s;
    }
    SequenceButton* button(int k) const { return buttons[static_cast<size_t>(k)]->getComponent<SequenceButton>(); }
    float yellow(int k) const { return button(k)->yellow->color.a; }
    float green(int k) const { return button(k)->green->color.a; }
    float red(int k) const { return button(k)->red->color.a; }
    // The single frame after opening lets the first playback start, so tests find input already
    // closed.
    void openMemory() {
        open(memory);
        frames(1);
    }
    // Waits out the playback of `entries` presses after it started.
    void waitPlayback(size_t entries) {
        // The extra 0.05 s carries the wait just past the moment input opens. With a 0.5 s lead-in
        // and 0.4 s steps, three entries give 0.5 + 1.2 + 0.05 = 1.75 s.
        seconds(SequenceMemory::kLeadInSeconds + SequenceMemory::kStepSeconds * static_cast<double>(entries) + 0.05);
    }
    // Taps without any wait between presses, so input must already be open; presses made during a
    // playback are refused.
    void enter(const std::vector<int>& presses) {
        for (int k : presses) tap(buttons[static_cast<size_t>(k)]);
    }

    SequenceMemory* memory = nullptr;
    std::vector<engine::GameObject*> buttons;
};

TEST_F(SequenceMemoryTest, ThePlaybackPulsesEachEntryInTurnWhileInputAndTheBackButtonWait) {
    build({{2, 0, 3}});
    openMemory();
    EXPECT_TRUE(memory->inputClosed());
    EXPECT_TRUE(memory->isAnimationActive);
    tap(buttons[2]); // refused during the lead-in
    EXPECT_EQ(memory->currentID(), 0);
    EXPECT_EQ(count("pieceRelease"), 0) << "a refused press examines no button";
    // The waits add up from the opening: 0.45 s is still lead-in, 0.6 s falls in the first pulse
    // (from 0.5), 1.0 s in the second (from 0.9), 1.4 s in the third (from 1.3), and 1.75 s is
    // past the opening of input at 1.7.
    seconds(0.45);
    EXPECT_EQ(yellow(2), 0.0f) << "nothing lights during the 0.5 s lead-in";
    seconds(0.15);
    EXPECT_GT(yellow(2), 0.0f);
    EXPECT_EQ(yellow(0), 0.0f);
    seconds(0.4);
    EXPECT_GT(yellow(0), 0.0f) << "the next entry pulses 0.4 s later";
    seconds(0.4);
    EXPECT_GT(yellow(3), 0.0f);
    EXPECT_TRUE(memory->inputClosed()) << "input opens 0.4 s after the last pulse starts";
    seconds(0.35);
    EXPECT_FALSE(memory->inputClosed());
    EXPECT_FALSE(memory->isAnimationActive);
    seconds(0.5);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(yellow(k), 0.0f) << "every pulse ends clear, button " << k;
}

TEST_F(SequenceMemoryTest, TheRightPressesFinishOnceWithThePressedButtonsGreen) {
    build({{2, 0, 3}});
    openMemory();
    waitPlayback(3);
    enter({2, 0, 3});
    EXPECT_TRUE(memory->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("pieceRelease"), 3);
    // Green fades in rather than jumping, so full alpha is checked only after 0.3 s. Button 1 is
    // not in the sequence and has to stay dark.
    seconds(0.3);
    EXPECT_EQ(green(2), 1.0f);
    EXPECT_EQ(green(3), 1.0f);
    EXPECT_EQ(green(1), 0.0f);
    hub->Skip();
    EXPECT_EQ(completed, 1) << "a later skip finishes nothing twice";
}

TEST_F(SequenceMemoryTest, AWrongPressAtAnyPositionFlashesRedAndPlaysTheSequenceFromItsStart) {
    // Button 0 is left out of the sequence, so tapping it is wrong at each position. With wrongAt
    // 2 the round enters 1 and 2, then taps 0 where 3 is due.
    const std::vector<int> sequence{1, 2, 3};
    for (size_t wrongAt = 0; wrongAt < sequence.size(); ++wrongAt) {
        SCOPED_TRACE(wrongAt);
        restart();
        build({sequence});
        openMemory();
        waitPlayback(sequence.size());
        enter(std::vector<int>(sequence.begin(), sequence.begin() + static_cast<long>(wrongAt)));
        // The right presses before this point have already added their own releases, so the wrong
        // one is measured against this count.
        const long before = count("pieceRelease");
        tap(buttons[0]);
        EXPECT_EQ(count("pieceRelease"), before + 1) << "a wrong press answers its release";
        tap(buttons[1]); // refused during the replay; its release answers the last examined button
        EXPECT_EQ(count("pieceRelease"), before + 2);
        EXPECT_EQ(memory->currentID(), 0);
        EXPECT_TRUE(memory->inputClosed()) << "the sequence is shown again";
        EXPECT_TRUE(memory->isAnimationActive);
        seconds(0.25);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(red(k), 1.0f) << "every button flashes red, button " << k;
        seconds(0.5);
        EXPECT_EQ(red(0), 0.0f);
        EXPECT_EQ(green(1), 0.0f) << "the error clears the greens";
        // This wait comes on top of the 0.75 s already spent, so it ends at most 0.8 s after the
        // replay does. That stays below the 2 s idle time, after which another replay would close
        // input again.
        waitPlayback(sequence.size());
        enter(sequence);
        EXPECT_EQ(completed, 1) << "the whole sequence solves it after the restart";
    }
}

TEST_F(SequenceMemoryTest, AnIdlePlayerSeesTheSequenceAgainUntilTheFirstRightPress) {
    build({{1, 2}});
    openMemory();
    waitPlayback(2);
    // waitPlayback has already used 0.05 s of the idle time, so this wait ends just inside the
    // replay's lead-in.
    seconds(SequenceMemory::kIdleSeconds);
    EXPECT_TRUE(memory->inputClosed()) << "replayed 2 s after the playback";
    waitPlayback(2);
    tap(buttons[1]);
    // The right press cancels the idle wait for good: half a second past its deadline nothing
    // plays, and the entry already made still counts, so button 2 alone completes the sequence.
    seconds(SequenceMemory::kIdleSeconds + 0.5);
    EXPECT_FALSE(memory->inputClosed()) << "one right press stops the replay";
    EXPECT_FALSE(memory->isAnimationActive);
    tap(buttons[2]);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceMemoryTest, AWrongPressDuringTheIdleWaitShowsTheSequenceOnce) {
    build({{1, 2}});
    openMemory();
    waitPlayback(2);
    seconds(1.0);
    // Halfway through the 2 s idle wait. Had the old wait survived, it would fire about 1 s after
    // this press and start another playback, which would still hold input closed when the new one
    // ends after 1.3 s.
    tap(buttons[3]);
    waitPlayback(2);
    EXPECT_FALSE(memory->inputClosed());
    seconds(1.0);
    EXPECT_FALSE(memory->inputClosed()) << "the old wait was replaced, not kept";
}

TEST_F(SequenceMemoryTest, SeveralSequencesArePlayedAndEnteredInTurn) {
    // Four sequences with three to complete: giving more than are asked for is allowed, while
    // asking for more than are given is reported as an error.
    build({{0}, {1, 2}, {3, 0, 1}, {2}}, 4, 3);
    openMemory();
    waitPlayback(1);
    enter({0});
    EXPECT_EQ(memory->sequenceID(), 1);
    EXPECT_EQ(memory->currentID(), 0);
    EXPECT_TRUE(memory->inputClosed()) << "the next sequence plays";
    seconds(0.7);
    EXPECT_EQ(green(0), 0.0f) << "the greens fade after the completed sequence";
    waitPlayback(2);
    enter({1, 2});
    waitPlayback(3);
    // The expected entry is 3. The error sends only the position within the sequence back to 0,
    // and sequenceID stays at 2.
    tap(buttons[2]); // wrong: restarts the third sequence only
    EXPECT_EQ(memory->sequenceID(), 2);
    waitPlayback(3);
    enter({3, 0, 1});
    EXPECT_EQ(completed, 1) << "three sequences complete it; the fourth is never used";
}

TEST_F(SequenceMemoryTest, ClosingForgetsProgressWhenAskedAndNeverLeavesTheBackButtonBlocked) {
    for (bool forget : {false, true}) {
        SCOPED_TRACE(forget);
        restart();
        // With 0 sequences to complete, both of the given ones have to be entered before the
        // puzzle completes.
        build({{0}, {1, 2}}, 4, 0);
        memory->forgetOnClose = forget;
        openMemory();
        waitPlayback(1);
        enter({0});
        frames(2); // closed in the middle of the next playback
        // The playback is cut in its lead-in. Unless closing clears isAnimationActive and
        // blockingBugs itself, the back button would stay blocked, since the playback never
        // reaches its own end.
        root->setActive(false);
        EXPECT_FALSE(memory->isAnimationActive);
        EXPECT_TRUE(memory->blockingBugs.empty());
        root->setActive(true);
        frames(1);
        EXPECT_EQ(memory->sequenceID(), forget ? 0 : 1);
        // Forgetting leads back to sequence 0, which has to be watched and entered once more. Both
        // rounds then meet at the playback of sequence 1.
        if (forget) {
            EXPECT_TRUE(memory->inputClosed()) << "the first sequence plays again";
            waitPlayback(1);
            enter({0});
        }
        EXPECT_TRUE(memory->inputClosed()) << "the cut playback is shown again";
        waitPlayback(2);
        enter({1, 2});
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(SequenceMemoryTest, ASkipFinishesAtOnceWhateverTheProgress) {
    build({{1, 2, 3}});
    openMemory();
    waitPlayback(3);
    enter({1});
    hub->Skip();
    EXPECT_TRUE(memory->finished());
    EXPECT_EQ(completed, 1);
    // Button 2 would be the next right press, so currentID would move from 1 to 2 if input were
    // still open.
    tap(buttons[2]);
    EXPECT_EQ(memory->currentID(), 1) << "input stays closed";
}

TEST_F(SequenceMemoryTest, DataThatCannotBeSolvedIsReportedWithThePuzzlesPath) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> sequences;
        int toComplete;
        int badId; // a button given a wrong ID, -1 for none
        const char* says;
    };
    // Each case breaks one rule. With four buttons the valid entries are 0 to 3, so 4 is the first
    // one past the end.
    const Case cases[] = {
        {"no sequence", {}, 1, -1, "no sequence"},
        {"an entry past the buttons", {{0, 4}}, 1, -1, "names button 4 of 4"},
        {"a negative entry", {{-1}}, 1, -1, "names button -1"},
        {"an empty sequence", {{}}, 1, -1, "sequence 0 is empty"},
        {"more sequences asked than given", {{0}}, 2, -1, "asks for 2 sequences of 1"},
        {"a button whose ID is not its index", {{0, 1}}, 1, 1, "button 1 has ID 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        build(c.sequences, 4, c.toComplete);
        // The ID is spoiled after build and before opening, so the check has to read the buttons
        // as they stand when the puzzle opens.
        if (c.badId >= 0) button(c.badId)->ID = 7;
        openMemory();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"));
        seconds(3);
        for (engine::GameObject* b : buttons) tap(b); // no crash on bad indexes
        hub->Skip();
        EXPECT_EQ(completed, 1) << "a skip still finishes it";
    }
    // The counter-check: sound data must open without the error, or the cases above would also
    // pass for a puzzle that reports everything.
    restart();
    engine::LogCapture log;
    build({{0, 1}});
    openMemory();
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "cannot be solved"));
}

// Room G5's bulbs: reactions at each pulse and right press, none at the
// release, a second green that follows the first, and the present sequence
// shown again at every opening with its presses kept.
TEST_F(SequenceMemoryTest, TheBulbsFireTheirReactionsAndShowTheirSequenceAtEveryOpening) {
    build({{0}, {1, 2}, {3}}, 4, 3);
    memory->playOnEveryOpen = true;
    memory->pulseReaction = "sijalicaPulse";
    memory->pressReaction = "sijalicaPress";
    memory->releaseReaction.clear();
    SequenceButton* bulb = button(1);
    bulb->secondGreen = overlay("SecondGreen", buttons[1]);
    openMemory();
    waitPlayback(1);
    // Pulses add up over the sequences: one for {0}, then two more for {1, 2}, which makes the 3
    // expected below.
    EXPECT_EQ(count("sijalicaPulse"), 1);
    enter({0});
    EXPECT_EQ(count("sijalicaPress"), 1);
    // The two are one pulse and one press; a release reaction would be a third.
    EXPECT_EQ(reactions.size(), 2u) << "nothing at the release";
    waitPlayback(2);
    EXPECT_EQ(count("sijalicaPulse"), 3);
    enter({1});
    // Checked partway through the fade, where equal alphas show that the second green follows the
    // first and doesn't merely end at the same value.
    seconds(0.1);
    EXPECT_GT(bulb->secondGreen->color.a, 0.0f);
    EXPECT_EQ(bulb->secondGreen->color.a, green(1));
    seconds(1);
    root->setActive(false); // closed after the playback, one press made
    root->setActive(true);
    frames(1);
    EXPECT_TRUE(memory->inputClosed()) << "the sequence is shown again";
    EXPECT_EQ(memory->currentID(), 1) << "its presses still count";
    waitPlayback(2);
    // Button 1 was pressed before the close and currentID was kept at 1, so 2 alone finishes the
    // sequence.
    enter({2});
    EXPECT_EQ(memory->sequenceID(), 2);
    waitPlayback(1);
    enter({3});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bulb->secondGreen->color.a, green(1));
}

TEST_F(SequenceMemoryTest, RepeatClueShowsTheSequenceAgainOnlyWhileThePuzzleIsShown) {
    build({{0, 1}});
    openMemory();
    waitPlayback(2);
    ASSERT_FALSE(memory->inputClosed());
    root->setActive(false);
    // This build doesn't set playOnEveryOpen and its playback had already ended, so reopening
    // plays nothing by itself; a playback found afterwards could only come from this call.
    memory->RepeatClue();
    root->setActive(true);
    frames(1);
    EXPECT_FALSE(memory->inputClosed()) << "nothing was played while hidden";
    memory->RepeatClue();
    EXPECT_TRUE(memory->inputClosed());
    waitPlayback(2);
    enter({0, 1});
    EXPECT_EQ(completed, 1);
}

// Room M5's phone: keys whose lights are switched on and off, a release
// reaction of its own, and closing that starts over from the first sequence.
TEST_F(SequenceMemoryTest, ThePhoneSwitchesItsKeyLightsAndStartsOverAfterAClose) {
    build({{0}, {1, 2}}, 4, 0);
    memory->forgetOnClose = true;
    memory->releaseReaction = "phoneRelease";
    for (int k = 0; k < 4; ++k) {
        button(k)->switchedLights = true;
        // Switched lights are shown by activating their objects instead of fading alpha, so they
        // have to start inactive for the first pulse to be seen.
        for (engine::SpriteRenderer* light : {button(k)->yellow.get(), button(k)->red.get(), button(k)->green.get()})
            light->gameObject()->setActive(false);
    }
    // Reads activeSelf rather than activeInHierarchy: with the root closed, the latter would be
    // false even for a light left on.
    auto lit = [](const engine::Handle<engine::SpriteRenderer>& light) { return light->gameObject()->activeSelf(); };
    openMemory();
    // The pulse runs from 0.5 to 0.8 s and input opens at 0.9 s; the checks fall at 0.45, 0.55 and
    // 0.85 s, and the wrong tap at 0.95 s.
    seconds(0.45);
    EXPECT_FALSE(lit(button(0)->yellow));
    seconds(0.1);
    EXPECT_TRUE(lit(button(0)->yellow)) << "the pulse shows the light";
    seconds(0.3);
    EXPECT_FALSE(lit(button(0)->yellow)) << "for 0.3 s";
    seconds(0.1);
    tap(buttons[3]); // wrong
    EXPECT_TRUE(lit(button(3)->red));
    seconds(0.35);
    EXPECT_FALSE(lit(button(3)->red));
    waitPlayback(1);
    enter({0});
    EXPECT_EQ(memory->sequenceID(), 1);
    EXPECT_FALSE(lit(button(0)->green)) << "the keys go dark at once after a sequence";
    // One release for the wrong press on key 3 and one for the right press on key 0.
    EXPECT_EQ(count("phoneRelease"), 2);
    waitPlayback(2);
    enter({1});
    EXPECT_TRUE(lit(button(1)->green));
    root->setActive(false);
    EXPECT_FALSE(lit(button(1)->green)) << "closing puts the lights out";
    root->setActive(true);
    frames(1);
    EXPECT_EQ(memory->sequenceID(), 0) << "the phone starts over";
    waitPlayback(1);
    enter({0});
    waitPlayback(2);
    // The press on key 1 made before the close no longer counts, so both entries are needed again.
    enter({1, 2});
    EXPECT_EQ(completed, 1);
}

} // namespace
