// The clocks: an analog hand points at the finger, snaps inside its window
// (both ends included) and the clock finishes when a snap completes the
// pair; digital digits step on counted taps, report their hint steps, repeat
// the hint instead of stepping when already right, turn their arrows green
// on the solve, and ignore taps after CorrectNumber; a clock laid out solved
// finishes once it opens; skips change nothing; bad data is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/clocks/AnalogClockMinigame.h"
#include "game/puzzles/clocks/DigitalClockMinigame.h"

#include <cmath>

using namespace lock_test;
using game::AnalogClockMinigame;
using game::ClockDigit;
using game::ClockHand;
using game::DigitalClockMinigame;

namespace {

// A clock with two hands whose pivots both stand at the origin, so the finger's angle about the
// origin is also its angle about either pivot. The hands start at 200 and 30 degrees, outside
// their windows, so neither counts as placed until a test turns it.
class AnalogClockTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        clock = root->addComponent<AnalogClockMinigame>();
        small = addHand(ClockHand::Kazaljka::mala, 200);
        big = addHand(ClockHand::Kazaljka::velika, 30);
    }
    // The hand component and its collider sit on the arm, while the angle belongs to the pivot
    // above it. The arm lies along the pivot's x axis, so turning the pivot swings the arm to that
    // same angle.
    ClockHand* addHand(ClockHand::Kazaljka kind, float angle) {
        engine::GameObject* pivot = child(kind == ClockHand::Kazaljka::mala ? "SmallPivot" : "BigPivot", root);
        pivot->transform().setLocalEulerAngles({0, 0, angle});
        engine::GameObject* arm = child("Arm", pivot, {0.5f, 0, 0});
        arm->addComponent<engine::BoxCollider2D>();
        ClockHand* h = arm->addComponent<ClockHand>();
        h->kazaljka = kind;
        h->pivot = pivot;
        clock->kazaljke.emplace_back(h);
        return h;
    }
    // A point one unit from the origin in the given direction; the divisor turns degrees into
    // radians.
    static engine::Vec2 towards(float degrees) {
        const float r = degrees / 57.29578f;
        return {std::cos(r), std::sin(r)};
    }
    // Grabs the hand, holds the finger at `degrees` about the centre, lets go.
    void turnTo(ClockHand* h, float degrees) {
        press(h->gameObject());
        hold(towards(degrees));
        release(false, towards(degrees));
    }
    // The remainder keeps the sign of its input, so a negative angle is lifted by a full turn: -80
    // becomes 280 and can be compared with the tables below.
    static float angle(const ClockHand* h) {
        const float a = std::fmod(h->pivot->transform().eulerAngles().z, 360.0f);
        return a < 0 ? a + 360 : a;
    }

    AnalogClockMinigame* clock = nullptr;
    ClockHand* small = nullptr;
    ClockHand* big = nullptr;
};

// The small hand's window is 60 to 105 and it snaps to 75, which is not the middle; the big hand's
// is 280 to 310 and it snaps to 295. A tenth of a degree outside, the hand stays where it was let
// go.
TEST_F(AnalogClockTest, AHandSnapsOnlyInsideItsWindowBothEndsIncluded) {
    struct Case { bool bigHand; float at; bool on; float after; } cases[] = {
        {false, 60, true, 75},     {false, 105, true, 75},   {false, 59.9f, false, 59.9f},
        {false, 105.1f, false, 105.1f}, {true, 280, true, 295}, {true, 310, true, 295},
        {true, 279.9f, false, 279.9f},  {true, 310.1f, false, 310.1f},
    };
    for (const Case& c : cases) {
        restart();
        open(clock);
        ClockHand* h = c.bigHand ? big : small;
        turnTo(h, c.at);
        EXPECT_EQ(h->onPosition, c.on) << c.at;
        EXPECT_NEAR(angle(h), c.after, 0.01f) << c.at;
    }
}

TEST_F(AnalogClockTest, TheHandPointsAtTheFingerFromTheFirstHoldAndThePressAloneTurnsNothing) {
    open(clock);
    // The press is at angle 0 while the hand stands at 200, so a press that turned the hand would
    // show.
    press(small->gameObject(), {0.5f, 0});
    EXPECT_NEAR(angle(small), 200, 0.01f) << "no turn at the press";
    hold(towards(130));
    EXPECT_NEAR(angle(small), 130, 0.01f) << "it jumps to the finger";
    // The finger stays at 130, so the change to 130 - 10 = 120 comes from the offset alone.
    small->offset = 10;
    hold(towards(130));
    EXPECT_NEAR(angle(small), 120, 0.01f) << "the offset is taken off";
}

TEST_F(AnalogClockTest, TheClockFinishesWhenASnapCompletesThePairAndAHandTurnedAwayCountsNoMore) {
    open(clock);
    turnTo(small, 80);
    // The hand was placed at 80 and is now taken out again. If it still counted, the big hand's
    // snap below would complete the pair and finish too early.
    turnTo(small, 150);
    EXPECT_FALSE(small->onPosition) << "turned away and let go outside its window";
    turnTo(big, 300);
    EXPECT_EQ(completed, 0);
    turnTo(small, 90);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(reactions.size(), 0u) << "the clock fires nothing";
}

TEST_F(AnalogClockTest, ASkipFinishesWithTheHandsWhereTheyStandAndBadHandsAreReported) {
    open(clock);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    // 200 is outside the small hand's window, so the skip finishes without placing the hands.
    EXPECT_NEAR(angle(small), 200, 0.01f);

    restart();
    engine::LogCapture log;
    // Cleared before the clock opens, since the hands are checked then.
    small->pivot = nullptr;
    open(clock);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "has no pivot"));
    restart();
    engine::LogCapture twice;
    big->kazaljka = ClockHand::Kazaljka::mala;
    open(clock);
    EXPECT_TRUE(twice.contains(engine::LogLevel::Error, "two hands of one kind"));
}

// The digit list mirrors the clock's own numbers in order. Its size gives the next digit its ID
// and tells open how many digits there are, so digits must be added before openClock.
class DigitalClockTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // Pointers left from an earlier clock would make the new IDs start above 0 and put old
        // digits ahead of the new ones.
        digits.clear();
        clock = root->addComponent<DigitalClockMinigame>();
    }
    // Just the starting face is active, so the picture agrees with currentIndex from the outset.
    // The finish is not checked against the number of faces, which lets a test pass a bad one.
    ClockDigit* addDigit(int faces, int start, int finish) {
        engine::GameObject* o = child("Digit" + std::to_string(digits.size()), root);
        o->addComponent<engine::BoxCollider2D>();
        ClockDigit* d = o->addComponent<ClockDigit>();
        d->ID = static_cast<int>(digits.size());
        d->currentIndex = start;
        d->finishIndex = finish;
        for (int f = 0; f < faces; ++f) {
            engine::GameObject* face = child("Face" + std::to_string(f), o);
            face->setActive(f == start);
            d->numbers.emplace_back(face);
        }
        d->zelenaStrelica = child("Green", o);
        // Green starts hidden while orange and red stay shown, so the change of arrows at the
        // solve is visible in all three.
        d->zelenaStrelica->setActive(false);
        d->narandzastaStrelica = child("Orange", o);
        d->crvenaStrelica = child("Red", o);
        clock->numbers.emplace_back(d);
        digits.push_back(d);
        return d;
    }
    void openClock() {
        open(clock, static_cast<int>(digits.size()));
        frames(1); // the digits start
    }
    // Gives the index of the active face, or -1 when none is active; with several active, the last
    // one wins.
    int shown(const ClockDigit* d) const {
        int at = -1;
        for (size_t k = 0; k < d->numbers.size(); ++k)
            if (d->numbers[k]->activeSelf()) at = static_cast<int>(k);
        return at;
    }

    DigitalClockMinigame* clock = nullptr;
    std::vector<ClockDigit*> digits;
};

TEST_F(DigitalClockTest, CountedTapsStepADigitRoundItsFacesAndReportTheHintStep) {
    ClockDigit* d = addDigit(3, 0, 2);
    // This digit stays off its target, so the clock does not finish when the first digit passes
    // through its own.
    addDigit(3, 0, 1);
    openClock();
    std::vector<int> seen;
    for (int t = 0; t < 3; ++t) {
        tap(d->gameObject());
        seen.push_back(shown(d));
        // The second tap brings the digit to its target face 2, so its step is done. The third
        // wraps round to face 0 and must undo it.
        if (t == 1) {
            EXPECT_TRUE(marker->keypadSlots[0].done) << "the hint step follows the digit";
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(marker->keypadSlots[0].done);
    EXPECT_EQ(count("PieceRelease"), 3);
    EXPECT_EQ(count("keypadClick"), 3);
    press(d->gameObject());
    release(false);
    EXPECT_EQ(shown(d), 0) << "a drag steps nothing";
    EXPECT_EQ(count("PieceRelease"), 4) << "but fires the release";
}

// The first digit needs one step from 0 to 1, the last one step from 3 that wraps to 0. The first
// digit's arrow must stay as it is until the whole clock is right.
TEST_F(DigitalClockTest, TheSolveTurnsEveryArrowGreenThenFinishes) {
    addDigit(4, 0, 1);
    ClockDigit* last = addDigit(4, 3, 0);
    openClock();
    tap(digits[0]->gameObject());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(digits[0]->zelenaStrelica->activeSelf());
    tap(last->gameObject());
    EXPECT_EQ(completed, 1);
    for (const ClockDigit* d : digits) {
        EXPECT_TRUE(d->zelenaStrelica->activeSelf());
        EXPECT_FALSE(d->crvenaStrelica->activeSelf());
        EXPECT_FALSE(d->narandzastaStrelica->activeSelf());
    }
}

TEST_F(DigitalClockTest, DuringAHintARightDigitRepeatsTheHintAndACorrectNumberIgnoresTaps) {
    ClockDigit* right = addDigit(3, 1, 1);
    ClockDigit* wrong = addDigit(3, 0, 2);
    marker->keypadHint = true;
    openClock();
    marker->ShowHint();
    // Without a playing hint the tap on the right digit would step it off its target, so the test
    // stops here if none plays.
    ASSERT_TRUE(marker->isHintPlaying());
    tap(right->gameObject());
    EXPECT_EQ(shown(right), 1) << "the hint is repeated instead";
    EXPECT_EQ(count("keypadClick"), 0);
    tap(wrong->gameObject());
    EXPECT_EQ(shown(wrong), 1) << "a digit off its target still steps";
    // The digit stands at 1 with its target at 2, so a tap that still counted would show face 2.
    wrong->CorrectNumber();
    tap(wrong->gameObject());
    EXPECT_EQ(shown(wrong), 1);
    EXPECT_EQ(count("PieceRelease"), 3) << "every tap fires the release";
}

// Both digits start on their targets and nothing is tapped, so the finish has to come from the
// clock's own start.
TEST_F(DigitalClockTest, AClockLaidOutSolvedFinishesOnceItOpensAndASkipChangesNoArrow) {
    addDigit(3, 2, 2);
    addDigit(3, 0, 0);
    openClock();
    frames(2);
    EXPECT_EQ(completed, 1) << "solved as it starts: told to the hub, not swallowed";

    restart();
    addDigit(3, 0, 2);
    openClock();
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(digits[0]->zelenaStrelica->activeSelf());
    EXPECT_TRUE(digits[0]->crvenaStrelica->activeSelf());
}

TEST_F(DigitalClockTest, ATargetOutsideTheFacesIsReported) {
    engine::LogCapture log;
    // Three faces have the indices 0 to 2, so a finish of 3 is the first one past the end.
    addDigit(3, 0, 3);
    openClock();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "has no face 3"));
}

} // namespace
