// The pet cat on the fake clock with a seeded random source: the idle cycle,
// falling asleep 20 s after the last release and waking on the next, the tap
// cooldown, the negative shake at most once per 5 s, and the one-shots that
// ignore sleep.
#include "support/LevelTestUtil.h"

#include "engine/util/Random.h"
#include "game/level/LevelStatics.h"
#include "game/story/cat/CatController.h"

#include <functional>

namespace {

using game::CatController;
using Anim = game::CatController::Animation;

// Plays the cat through scripted stretches of time and reads its public state between them. The
// fixture seeds the level's random source and adds a fresh cat for each test. CheckSleep stands
// for the pointer's release: it wakes the cat and starts the 20 s to the next sleep, so tests call
// it wherever a sleeping cat would spoil the next step.
constexpr uint64_t kSeed = 2026;

class CatControllerTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::levelStatics.random.emplace(kSeed);
        cat = add<CatController>("Cat");
    }
    // Steps frames until the cat is free (not busy), at most `limit` seconds.
    void untilFree(double limit = 10) {
        // The default limit is 600 frames. A failed ASSERT leaves only this helper, so the calling
        // test would go on with a busy cat.
        for (int i = 0; i < static_cast<int>(limit * 60) && cat->animationInProgress; ++i) frames(1);
        ASSERT_FALSE(cat->animationInProgress);
    }
    CatController* cat = nullptr;
};

TEST_F(CatControllerTest, IdlesInARandomLoopBusyForTheFirstTwoSecondsOfEachRound) {
    // Same seed as the level's source, so each draw here repeats the one the cat makes. It holds
    // only while the cat draws once per round and nothing else uses that source.
    engine::Random mirror(kSeed);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        cat->CheckSleep(); // keep it awake
        const int r = mirror.range(0, 100);
        const Anim expected = r < 80 ? Anim::IdleCommon : r < 90 ? Anim::IdleVariant1 : Anim::IdleVariant2;
        // Seconds from the end of the busy time to the next round. IdleCommon lasts 2 + 2 = 4 s:
        // one frame, 1.9 and 0.2 below, then 1.9 less that frame, which leaves the next round to
        // start in the next pass's frames(1).
        const double rest = expected == Anim::IdleCommon ? 2 : expected == Anim::IdleVariant1 ? 4.66 : 7.33;
        frames(1);
        EXPECT_EQ(cat->animationIndex, expected);
        EXPECT_TRUE(cat->animationInProgress);
        seconds(1.9);
        EXPECT_TRUE(cat->animationInProgress);
        seconds(0.2);
        EXPECT_FALSE(cat->animationInProgress);
        seconds(rest - 0.1 - 1.0 / 60); // the next round starts on the frame its wait ends
    }
}

TEST_F(CatControllerTest, SleepsTwentySecondsAfterTheLastReleaseUnlessBusyThen) {
    seconds(1);
    cat->CheckSleep();
    seconds(18);
    cat->MouseCatch(); // 3.8 s: busy when the sleep comes
    // The release at 1 s sets the sleep for 21 s. The catch runs from 19 s to 22.8 s, so at 21.1 s
    // the sleep has come and been refused.
    seconds(2.1);
    EXPECT_FALSE(cat->isSleeping) << "a busy cat skips this sleep";
    EXPECT_FALSE(cat->isInvoking("Sleep"));
    seconds(20);
    EXPECT_FALSE(cat->isSleeping) << "the next try waits for the next release";

    untilFree();
    cat->Sleep();
    EXPECT_TRUE(cat->isSleeping);
    EXPECT_EQ(cat->animationIndex, Anim::FallingAsleep);
    seconds(2.55);
    EXPECT_EQ(cat->animationIndex, Anim::Asleep);
    cat->Applause();
    EXPECT_EQ(cat->animationIndex, Anim::Asleep) << "guarded one-shots wait for the cat to wake";
    seconds(3);
    EXPECT_FALSE(cat->animationInProgress);

    cat->CheckSleep(); // the pointer is released
    EXPECT_FALSE(cat->isSleeping);
    EXPECT_EQ(cat->animationIndex, Anim::WakingUp);
    seconds(2.9);
    EXPECT_NE(cat->animationIndex, Anim::WakingUp);
    seconds(17);
    // 2.9 + 17 = 19.9 s after the release the sleep is still due, and at 20.1 s it has run. Only
    // the pending call is checked, because the random idle round may be in its busy seconds and
    // refuse the sleep.
    EXPECT_TRUE(cat->isInvoking("Sleep"));
    seconds(0.2);
    EXPECT_FALSE(cat->isInvoking("Sleep")) << "the next sleep came 20 s after the release that woke it";
}

TEST_F(CatControllerTest, ATapPlaysOnceEvery14Point66Seconds) {
    untilFree();
    cat->CheckSleep();
    cat->CatClicked();
    EXPECT_EQ(cat->animationIndex, Anim::Tapped);
    seconds(5);
    cat->CatClicked();
    EXPECT_NE(cat->animationIndex, Anim::Tapped) << "a second tap 5 s later is ignored";
    cat->CheckSleep();
    // 14.6 s after the first tap, just short of the 14.66 s cooldown; the 0.1 s below passes it.
    // The ignored tap at 5 s has not restarted the wait.
    seconds(14.6 - 5);
    EXPECT_FALSE(cat->canClickCat);
    seconds(0.1);
    EXPECT_TRUE(cat->canClickCat);
    untilFree();
    cat->CatClicked();
    EXPECT_EQ(cat->animationIndex, Anim::Tapped);
}

TEST_F(CatControllerTest, TheNegativeShakeComesAtMostOncePerFiveSeconds) {
    clock.advance(100);
    untilFree();
    cat->NegativeAction();
    EXPECT_EQ(cat->animationIndex, Anim::Negative);
    EXPECT_DOUBLE_EQ(cat->timeOfNegative, 100);
    clock.advance(3);
    seconds(2);
    untilFree();
    cat->NegativeAction();
    EXPECT_NE(cat->animationIndex, Anim::Negative);
    EXPECT_DOUBLE_EQ(cat->timeOfNegative, 100) << "a refused shake does not move the time";
    // At least 5.5 s now lie between the accepted shake and the next, though only 2.5 s were added
    // since the refused one.
    clock.advance(2.5);
    untilFree();
    cat->NegativeAction();
    EXPECT_EQ(cat->animationIndex, Anim::Negative);
}

TEST_F(CatControllerTest, TheMouseCatchPlaysEvenAsleepAndTheCatStaysAsleep) {
    untilFree();
    cat->Sleep();
    // Long enough to be past falling asleep, so the catch starts from the sleeping state that
    // holds Applause back.
    seconds(6);
    cat->MouseCatch();
    EXPECT_EQ(cat->animationIndex, Anim::Mouse);
    seconds(4);
    EXPECT_TRUE(cat->isSleeping);
    cat->CheckSleep();
    EXPECT_EQ(cat->animationIndex, Anim::WakingUp);
}

TEST_F(CatControllerTest, OneShotsHoldTheirStateForTheirLength) {
    struct Case {
        Anim anim;
        std::function<void(CatController&)> play;
    };
    const Case cases[] = {
        {Anim::Applause, [](CatController& c) { c.Applause(); }},
        {Anim::FingerSnap, [](CatController& c) { c.FingerSnap(); }},
        {Anim::FishFirst, [](CatController& c) { c.FishCatch1(); }},
        {Anim::Mouse, [](CatController& c) { c.MouseCatch(); }},
    };
    for (const Case& c : cases) {
        const Anim anim = c.anim;
        SCOPED_TRACE(static_cast<int>(anim));
        untilFree();
        cat->CheckSleep();
        c.play(*cat);
        EXPECT_EQ(cat->animationIndex, anim);
        // The length comes from the controller itself, so this checks that the state is held for
        // OneShotSeconds, within 0.05 s either way, and not what that length is.
        seconds(CatController::OneShotSeconds(anim) - 0.05);
        EXPECT_EQ(cat->animationIndex, anim);
        seconds(0.1);
        EXPECT_NE(cat->animationIndex, anim) << "the idle loop took over";
    }
}

} // namespace
