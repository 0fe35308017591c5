// The push-button keypad: a full entry is judged at its last release, the
// right code finishes once, a wrong one is refused with the negative sound and
// the red light's fade (checked frame by frame) while input waits, the clear
// key and the keypad hint reset the entry, and the variants (lightless, clear
// at press, right-aligned, two code lines) behave as configured.
#include "LockRig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/puzzles/locks/PushButtonKeypad.h"

#include <algorithm>

using namespace lock_test;
using game::PushButtonKey;
using game::PushButtonKeypad;

namespace {

// Each test calls build, sets options on keypad if it needs them, calls openKeypad and then types.
// The checks read the entry, the display, the red light, the counted sounds and completed, which
// shows how often the mini-game was completed. A test that sets up a second keypad calls restart
// first, so that counts and objects start afresh.
class PushButtonKeypadTest : public LockRig {
protected:
    // Keys 0 to 9, the clear key and a second clear key that clears at its
    // press; `positions` display positions; a red light.
    void build(std::vector<int> code, int positions = 4, std::vector<int> secondCode = {}) {
        keypad = root->addComponent<PushButtonKeypad>();
        keypad->wantedList = std::move(code);
        keypad->wantedListTwo = std::move(secondCode);
        keys.clear();
        // Values below 0 are control keys: -1 clears, -2 selects the first code line and -3 the
        // second. On a keypad with one line the last two enter nothing, though they still sound.
        for (int v = -3; v <= 9; ++v) {
            engine::GameObject* o = child("Key" + std::to_string(v), root);
            o->addComponent<engine::BoxCollider2D>();
            PushButtonKey* key = o->addComponent<PushButtonKey>();
            key->BtnIndex = v;
            key->correct = child("Lit", o);
            // Starts unlit, so lit() can turn true only through the keypad.
            key->correct->setActive(false);
            keypad->wholeKeypad.emplace_back(key);
            keys[v] = o;
        }
        engine::GameObject* clearAtPress = child("KeyClearAtPress", root);
        clearAtPress->addComponent<engine::BoxCollider2D>();
        PushButtonKey* cap = clearAtPress->addComponent<PushButtonKey>();
        // It carries the same value as the ordinary 7 key, so a clear here can come only from
        // clearBtn and not from the value.
        cap->BtnIndex = 7;
        cap->clearBtn = true;
        // Filed under 100 because keys[7] already holds the ordinary 7 key. Tests type 100 to
        // press it.
        keys[100] = clearAtPress;
        for (int p = 0; p < positions; ++p) {
            engine::GameObject* o = child("Position" + std::to_string(p), root);
            game::KeypadDisplay* d = o->addComponent<game::KeypadDisplay>();
            // Ten pieces for each position, all hidden, so a fresh display reads -1 everywhere.
            // The piece at index v stands for the value v.
            for (int v = 0; v < 10; ++v) {
                d->displayPieces.emplace_back(child(std::to_string(v), o));
                d->displayPieces.back()->setActive(false);
            }
            keypad->displayPieces.emplace_back(d);
        }
        engine::GameObject* light = child("RedLight", root);
        light->setActive(false);
        red = light->addComponent<engine::SpriteRenderer>();
        keypad->keypadRedLightSpriteRenderer = red;
        keypad->redLightObject = light;
        up = child("Up", root);
        down = child("Down", root);
        down->setActive(false);
        keypad->upSelectSprite = up;
        keypad->downSelectSprite = down;
    }
    void openKeypad() {
        // The second argument is the number of hint steps: one for each value of both code lines,
        // so {1, 2} with {3, 4} gives 4.
        open(keypad, static_cast<int>(keypad->wantedList.size() + keypad->wantedListTwo.size()));
        frames(1);
    }
    void type(const std::vector<int>& values) {
        // at() throws for a value that has no key, where operator[] would insert a null object and
        // tap that.
        for (int v : values) tap(keys.at(v));
    }
    // The values shown, position 0 first; -1 is blank.
    std::vector<int> display() const {
        std::vector<int> shown;
        for (const auto& d : keypad->displayPieces) shown.push_back(d->Shown());
        return shown;
    }
    // Valid for the keys -3 to 9; build gives the clear-at-press key 100 no `correct` object.
    bool lit(int key) const { return keys.at(key)->getComponent<PushButtonKey>()->correct->activeSelf(); }

    PushButtonKeypad* keypad = nullptr;
    // Keyed by value, since the control keys are negative. The pointers do not own their objects,
    // and build clears the map before filling it again.
    std::map<int, engine::GameObject*> keys;
    engine::SpriteRenderer* red = nullptr;
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
};

TEST_F(PushButtonKeypadTest, TheRightCodeFinishesAtTheReleaseOfItsLastKey) {
    build({1, 2, 3, 4});
    openKeypad();
    type({1, 2, 3});
    // Press and release are split here so that the state between them can be checked: the value is
    // entered and shown at the press, the code is judged at the release.
    press(keys.at(4));
    EXPECT_EQ(display(), (std::vector<int>{4, 3, 2, 1})) << "newest value first";
    EXPECT_TRUE(lit(4));
    EXPECT_FALSE(keypad->finished()) << "judged at the release, not the press";
    release(true);
    EXPECT_TRUE(keypad->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(soundsNamed("Code_Door_"), 4);
    EXPECT_EQ(soundsNamed("Level_Win"), 1);
    // 0 and 9 are not in the code, so they can be lit only by the finish and not by having been
    // typed.
    EXPECT_TRUE(lit(0) && lit(9)) << "every key lit";
    // Makes sure the keypad's object is active, so that the missing fifth key sound is due to the
    // finished state and not to an inactive object.
    root->setActive(true);
    type({5});
    EXPECT_EQ(soundsNamed("Code_Door_"), 4) << "input is ignored once finished";
    EXPECT_EQ(completed, 1);
}

TEST_F(PushButtonKeypadTest, AWrongCodeIsRefusedWhileTheRedLightFadesFrameByFrame) {
    build({1, 2, 3, 4});
    openKeypad();
    type({1, 2, 3, 5});
    EXPECT_EQ(soundsNamed("Code_Negative"), 1);
    EXPECT_TRUE(keypad->entry().empty());
    EXPECT_TRUE(red->gameObject()->activeSelf());
    EXPECT_EQ(red->color, (engine::Color{1, 1, 1, 1}));
    float t = 0;
    int framesRun = 0;
    // t adds up the same 1/60 s steps as the frames, so each pass compares the light with the time
    // the fade has run. Frame 21 comes at about 0.35 s and is the first past the limit.
    while (t <= PushButtonKeypad::kRejectSeconds) {
        frames(1);
        ++framesRun;
        t += 1 / 60.0f;
        // The fade is linear: at half of kRejectSeconds the alpha is 0.5. The last pass is already
        // past the limit, where the formula would dip below 0, so 0 is expected outright.
        const float c = t <= PushButtonKeypad::kRejectSeconds ? 1 - t / PushButtonKeypad::kRejectSeconds : 0;
        EXPECT_NEAR(red->color.a, c, 1e-5) << "frame " << framesRun;
        EXPECT_EQ(red->color.r, red->color.a) << "all channels fade together";
        // The last pass is left out, because the refusal has ended by then: the display is blank
        // and a typed 1 would be taken. The taps run no frame themselves, or the fade would get
        // ahead of t.
        if (t <= PushButtonKeypad::kRejectSeconds) {
            EXPECT_EQ(display(), (std::vector<int>{5, 3, 2, 1})) << "the refused code stays shown";
            type({1}); // refused
            EXPECT_TRUE(keypad->entry().empty());
        }
    }
    EXPECT_EQ(framesRun, 21);
    EXPECT_EQ(red->color, (engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(red->gameObject()->activeSelf());
    EXPECT_EQ(display(), (std::vector<int>{-1, -1, -1, -1}));
    // The four sounds are those of 1, 2, 3, 5; the 20 taps tried during the fade added none.
    EXPECT_EQ(soundsNamed("Code_Door_"), 4) << "presses during the fade play nothing";
    // Two values are left standing so that OnlyRestart has something to wipe. They are too few to
    // be judged, so the refusal that follows comes from the call alone.
    type({1, 2});
    keypad->OnlyRestart(); // the same refusal, called from data, without the sound
    EXPECT_TRUE(keypad->rejecting());
    EXPECT_TRUE(keypad->entry().empty());
    EXPECT_EQ(soundsNamed("Code_Negative"), 1);
    // Longer than the refusal, which would otherwise still swallow the first keys of the right
    // code.
    seconds(0.4);
    type({1, 2, 3, 4});
    EXPECT_TRUE(keypad->finished());
}

TEST_F(PushButtonKeypadTest, ClearKeysAndShortEntries) {
    // In `typed`, -1 is the clear key and 100 the clear-at-press key; in `shown`, -1 is a blank
    // position. `entry` is in typing order and `shown` newest first, so typing 1, 2 gives the
    // entry {1, 2} and the display {2, 1, -1, -1}.
    struct Case { const char* what; std::vector<int> typed; std::vector<int> entry; std::vector<int> shown; } cases[] = {
        {"a short entry is never judged", {1, 2}, {1, 2}, {2, 1, -1, -1}},
        {"the clear key empties and blanks", {1, 2, -1}, {}, {-1, -1, -1, -1}},
        {"the clear key on an empty entry changes nothing", {-1, 3}, {3}, {3, -1, -1, -1}},
        {"a clear-at-press key clears whatever its value", {1, 2, 100}, {}, {-1, -1, -1, -1}},
        {"keys that are no value enter nothing", {-2, -3, 6}, {6}, {6, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build({1, 2, 3, 4});
        openKeypad();
        type(c.typed);
        EXPECT_EQ(keypad->entry(), c.entry);
        EXPECT_EQ(display(), c.shown);
        EXPECT_EQ(soundsNamed("Code_Negative"), 0);
        // Each key sounds once whether or not it enters a value: {1, 2, 100} makes 3 sounds
        // although the entry ends empty.
        EXPECT_EQ(soundsNamed("Code_Door_"), static_cast<long>(c.typed.size()));
    }
}

TEST_F(PushButtonKeypadTest, DuringTheHintAWrongValueWipesTheEntryAtOnce) {
    build({1, 2, 3, 4});
    openKeypad();
    // The hint has to be on before the keys are typed: without it a wrong third value would just
    // stand in the entry until the fourth was released.
    marker->SetKeypadHint(true);
    marker->ShowHint();
    type({1, 2});
    EXPECT_TRUE(marker->keypadSlots[1].done);
    // Slots count from 0, one for each code value. With 1 and 2 entered, slots 0 and 1 are done
    // and the hint points at slot 2, where 3 is wanted.
    EXPECT_EQ(marker->PointedSlot(), 2);
    // 7 comes where 3 is wanted, so the entry is wiped with only three of four values typed. The
    // refusal runs without the negative sound, and the hint goes back to slot 0.
    type({7});
    EXPECT_TRUE(keypad->entry().empty());
    EXPECT_TRUE(keypad->rejecting());
    EXPECT_EQ(soundsNamed("Code_Negative"), 0);
    EXPECT_EQ(marker->PointedSlot(), 0);
    EXPECT_FALSE(marker->keypadSlots[0].done);
    seconds(0.4);
    EXPECT_EQ(display(), (std::vector<int>{-1, -1, -1, -1}));
    type({1, 2, 3, 4});
    EXPECT_TRUE(keypad->finished());
}

TEST_F(PushButtonKeypadTest, VariantsRefuseFinishAndShowAsConfigured) {
    struct Case {
        const char* what;
        bool light, wrongSound, winSound, rightAligned;
        int wrongFrames;                // frames until the refusal ends
        std::vector<int> shownMidEntry; // after typing 1, 2
    } cases[] = {
        {"the door keypad", true, true, true, false, 21, {2, 1, -1, -1, -1}},
        {"the remote: no light, a 0.35 s wait", false, true, true, false, 21, {2, 1, -1, -1, -1}},
        {"the printer: silent finish", true, true, false, false, 21, {2, 1, -1, -1, -1}},
        {"the safe: silent refusal", true, false, false, false, 21, {2, 1, -1, -1, -1}},
        {"the laptop: right-aligned", false, true, true, true, 21, {-1, -1, -1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Three values on five positions: the entry is judged when it is as long as the code, not
        // when the display is full.
        build({1, 2, 3}, 5);
        // Without the renderer there is nothing to fade, but the refusal still has to hold input
        // for the same 21 frames.
        if (!c.light) keypad->keypadRedLightSpriteRenderer = nullptr;
        keypad->wrongSound = c.wrongSound;
        keypad->winSound = c.winSound;
        keypad->rightAligned = c.rightAligned;
        keypad->releaseReaction = "PieceRelease";
        openKeypad();
        type({1, 2});
        EXPECT_EQ(display(), c.shownMidEntry);
        EXPECT_EQ(count("PieceRelease"), 2);
        type({5});
        EXPECT_EQ(soundsNamed("Code_Negative"), c.wrongSound ? 1 : 0);
        // 20 frames in, the refusal must still hold. The two frames after that bring the count to
        // 22, one more than wrongFrames, so it must be over.
        frames(c.wrongFrames - 1);
        EXPECT_TRUE(keypad->rejecting());
        frames(2);
        EXPECT_FALSE(keypad->rejecting());
        type({1, 2, 3});
        EXPECT_TRUE(keypad->finished());
        EXPECT_EQ(soundsNamed("Level_Win"), c.winSound ? 1 : 0);
    }
}

TEST_F(PushButtonKeypadTest, ASkipOrAnAutoFinishOpensItWhateverItHolds) {
    build({4, 4, 2, 1});
    openKeypad();
    // The wrong code starts the refusal, and the skip arrives with no frame in between: it must
    // not wait for the fade.
    type({1, 2, 3, 9}); // refusing
    hub->Skip();
    EXPECT_TRUE(keypad->finished());
    EXPECT_EQ(completed, 1);

    restart();
    build({4, 4, 2, 1});
    openKeypad();
    // A wrong, unfinished entry. AutoFinish replaces it with the code, so the display holds no 7
    // and reads {4, 4, 2, 1} newest first as 1, 2, 4, 4.
    type({7});
    keypad->AutoFinish();
    EXPECT_TRUE(keypad->finished());
    EXPECT_EQ(display(), (std::vector<int>{1, 2, 4, 4}));
}

// A code completed while the keypad's close-up is shut (the sliding padlock
// takes presses before the hub opens it) is held: nothing is lit and the hub
// is not told until the mini-game opens, and then once only.
TEST_F(PushButtonKeypadTest, ASolveWhileShutIsHeldAndToldOnceOpen) {
    build({3, 1});
    keypad->slidingWindow = true;
    // Set by hand in place of openKeypad, which would also make the mini-game the hub's current
    // one.
    controller = keypad;
    root->setActive(true); // active, but not the hub's open mini-game
    type({3, 1});
    frames(3);
    // solved() tells that the code has been matched, finished() that the finish has been carried
    // out. Between the two the keypad holds the solve, however many frames pass.
    EXPECT_TRUE(keypad->solved());
    EXPECT_FALSE(keypad->finished());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(soundsNamed("Level_Win"), 0) << "the finish shows once it is told";
    hub->SetMinigame(marker);
    frames(2);
    EXPECT_TRUE(keypad->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(soundsNamed("Level_Win"), 1);
    // Both other ways to finish are tried after the held solve was told; neither may complete the
    // mini-game or play the win sound again.
    keypad->Finish();
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1) << "told once";
    EXPECT_EQ(soundsNamed("Level_Win"), 1);
}

// Only an open keypad marked as the auto-finish target is reached by the
// bar's auto-finish button, which enters its code; that finish hides the button.
TEST_F(PushButtonKeypadTest, TheBarsAutoFinishButtonEntersTheCodeOfTheTargetKeypad) {
    for (bool target : {false, true}) {
        SCOPED_TRACE(target ? "the target keypad" : "another keypad");
        restart();
        build({3, 0, 1, 2});
        keypad->autoFinishTarget = target;
        auto* bar = add<game::AssetBar>("Bar");
        bar->autoCompleteButton = add<engine::CanvasGroup>("AutoFinish");
        openKeypad();
        bar->SetAutoFinishButtonState(true);
        // instance is shared by all keypads. A keypad that is not the target must leave it null,
        // so that the button finds nothing to finish.
        EXPECT_EQ(PushButtonKeypad::instance.get(), target ? keypad : nullptr);
        bar->AutoFinishButtonClicked();
        EXPECT_EQ(keypad->finished(), target);
        EXPECT_EQ(display(), target ? (std::vector<int>{2, 1, 0, 3}) : (std::vector<int>{-1, -1, -1, -1}));
        EXPECT_EQ(bar->autoCompleteButton->gameObject()->activeSelf(), !target);
    }

    restart(); // a closed keypad is not reached
    build({3, 0, 1, 2});
    keypad->autoFinishTarget = true;
    auto* bar = add<game::AssetBar>("Bar");
    openKeypad();
    root->setActive(false);
    // A closed keypad stays registered, so the button cannot go by instance alone: the keypad must
    // also be open.
    EXPECT_EQ(PushButtonKeypad::instance.get(), keypad);
    bar->AutoFinishButtonClicked();
    EXPECT_FALSE(keypad->finished());
    EXPECT_EQ(completed, 0);
}

TEST_F(PushButtonKeypadTest, TwoLinesTakeTheirOwnCodesAndAWrongLineIsSignalled) {
    // The four positions are split in half: 0 and 1 show the first line, 2 and 3 the second, each
    // newest first.
    build({1, 2}, 4, {3, 4});
    openKeypad();
    type({-3, 3, 4});
    EXPECT_EQ(display(), (std::vector<int>{-1, -1, 4, 3})) << "the second line from the middle on";
    EXPECT_FALSE(keypad->finished());
    // The line is judged once it has two values. 1, 9 is refused and wiped, while the right second
    // line stays entered and shown.
    type({-2, 1, 9}); // a wrong first line
    EXPECT_EQ(soundsNamed("Code_Negative"), 1);
    EXPECT_TRUE(keypad->entry(0).empty());
    EXPECT_EQ(keypad->entry(1), (std::vector<int>{3, 4})) << "the other line keeps its entry";
    seconds(0.4);
    EXPECT_EQ(display(), (std::vector<int>{-1, -1, 4, 3}));
    // No select key is typed: the first line is still the chosen one after its refusal. With the
    // second line already right, completing it finishes the lock.
    type({1, 2});
    EXPECT_TRUE(keypad->finished());
    EXPECT_EQ(completed, 1);
}

TEST_F(PushButtonKeypadTest, CodesThatCannotBeEnteredAreReportedAtLoad) {
    // The capture has to exist before the keypad is opened, since the errors are logged as it
    // loads.
    engine::LogCapture log;
    // Eight positions give each line four, so either code of five values is one too long.
    build({1, 2, 3, 4, 5}, 8, {0, 0, 0, 0, 0});
    openKeypad();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "code of line 1 has 5 values for 4 display positions"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "code of line 2 has 5 values for 4 display positions"));

    restart();
    engine::LogCapture emptyLog;
    build({});
    openKeypad();
    EXPECT_TRUE(emptyLog.contains(engine::LogLevel::Error, "the code is empty"));
    // After the clear key the entry is empty and so equal to the empty code; that match must not
    // count as a solve.
    type({1, -1});
    EXPECT_FALSE(keypad->finished()) << "no release opens it";
    hub->Skip();
    EXPECT_TRUE(keypad->finished());
}

TEST_F(PushButtonKeypadTest, TheSlidingPadlockOpensOnTheLastPressesThatMatch) {
    struct Case { const char* what; bool hint; std::vector<int> presses; bool opens; } cases[] = {
        {"the code after other presses", false, {9, 9, 1, 2, 1, 2, 3}, true},
        {"a wrong window is silent and slides on", false, {1, 2, 4, 1, 2, 3}, true},
        {"the clear key is a value like any other", false, {1, 2, -1, 3}, false},
        {"in hint mode only the next value is taken", true, {9, 1, 8, 2, 7, 3}, true},
        {"in hint mode the window cannot slide", true, {1, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // With no display positions, the length of the code alone sets the window: the last three
        // presses are compared with 1, 2, 3.
        build({1, 2, 3}, 0);
        keypad->slidingWindow = true;
        // Key and win sounds are switched off but wrongSound is left as it is, so the check for no
        // sounds at all also shows that a wrong window plays none.
        keypad->keySound = false;
        keypad->winSound = false;
        openKeypad();
        if (c.hint) keypad->ActivateHint();
        for (size_t k = 0; k < c.presses.size(); ++k) {
            // Checked before each press, so the lock must open at exactly the last one. For 1, 2,
            // -1, 3 the window ends as 2, -1, 3; were -1 skipped, 1, 2, 3 would open it.
            EXPECT_FALSE(keypad->finished()) << "before press " << k;
            type({c.presses[k]});
        }
        EXPECT_EQ(keypad->finished(), c.opens);
        EXPECT_TRUE(game::SoundManager::PlayedSounds().empty());
        EXPECT_FALSE(keypad->isAnimationActive) << "no block is held";
    }
}

} // namespace
