// The timing game: the slot machine's dials are stopped one after another
// inside their window by taps timed from their speeds, a miss puts every
// dial back, taps on resting dials do nothing, the window uses the angle of
// the last frame, time inside the window is reported per interval, a skip
// finishes without moving the dials, and unsolvable dials are reported.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/timing/TimingDials.h"

using namespace lock_test;
using game::TimingDial;
using game::TimingDials;

namespace {

class TimingDialsTest : public LockRig {
protected:
    void build(std::vector<float> speeds) {
        game_ = root->addComponent<TimingDials>();
        objects.clear();
        for (size_t i = 0; i < speeds.size(); ++i) {
            engine::GameObject* o = child("Dial" + std::to_string(i), root);
            o->addComponent<engine::BoxCollider2D>();
            TimingDial* d = o->addComponent<TimingDial>();
            d->speed = speeds[i];
            d->kazaljke = static_cast<int>(i);
            game_->circles.emplace_back(d);
            objects.push_back(o);
        }
        open(game_);
        frames(1);
    }
    TimingDial* dial(size_t i) const { return objects[i]->getComponent<TimingDial>(); }
    // Runs frames until dial i's last frame put it in its window.
    void waitForWindow(size_t i) {
        for (int f = 0; f < 60 * 20 && !dial(i)->onPosition; ++f) frames(1);
        ASSERT_TRUE(dial(i)->onPosition);
    }
    void setAngle(size_t i, float degrees) { objects[i]->transform().setLocalEulerAngles({0, 0, degrees}); }

    TimingDials* game_ = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(TimingDialsTest, TheSlotMachineStopsEachDialInItsWindowAndFinishesOnTheLast) {
    build({90, 120, 150});
    // One wrong move: the first dial tapped at its start, outside the window.
    tap(objects[0]);
    EXPECT_NEAR(dial(0)->angle(), 60, 1e-3);
    EXPECT_TRUE(dial(0)->shouldRotate);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dial(i)->shouldRotate);
        waitForWindow(i);
        tap(objects[i]);
        EXPECT_FALSE(dial(i)->shouldRotate);
    }
    EXPECT_TRUE(game_->finished());
    EXPECT_FALSE(game_->active());
    EXPECT_EQ(completed, 1);
}

TEST_F(TimingDialsTest, AMissPutsEveryDialBackAndOnlyTheFirstTurns) {
    build({90, 90, 90});
    waitForWindow(0);
    tap(objects[0]);
    frames(20); // the second dial turns 30 degrees: 30, still outside
    ASSERT_TRUE(dial(1)->shouldRotate);
    tap(objects[1]);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(dial(i)->angle(), 60, 1e-3) << i;
        EXPECT_FLOAT_EQ(dial(i)->totalRotation, 0) << i;
        EXPECT_EQ(dial(i)->shouldRotate, i == 0) << i;
    }
    EXPECT_FALSE(game_->finished());
}

TEST_F(TimingDialsTest, TapsAreJudgedOnTheLastFramesAngle) {
    struct Case {
        const char* name;
        float angle;
        bool stops;
    };
    const Case cases[] = {
        {"inside, just above 0", 10, true},
        {"inside, just below 360", 350, true},
        {"just past the upper edge", 25.1f, false},
        {"just short of the lower edge", 334.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        build({0.0001f, 90});
        setAngle(0, c.angle);
        frames(1);
        tap(objects[0]);
        EXPECT_EQ(!dial(0)->shouldRotate, c.stops);
        EXPECT_EQ(dial(1)->shouldRotate, c.stops);
    }
    EXPECT_TRUE(TimingDial::InWindow(25) && TimingDial::InWindow(335)) << "the edges are inside";
    restart();
    build({90});
    setAngle(0, 10); // moved into the window after the frame: not seen yet
    tap(objects[0]);
    EXPECT_NEAR(dial(0)->angle(), 60, 1e-3) << "judged on the last frame's angle";
}

TEST_F(TimingDialsTest, ATapOnADialThatIsNotTurningDoesNothing) {
    build({90, 90});
    frames(10);
    const float before = dial(0)->angle();
    tap(objects[1]);
    EXPECT_TRUE(dial(0)->shouldRotate);
    EXPECT_NEAR(dial(0)->angle(), before, 1e-3);
    EXPECT_FALSE(dial(1)->shouldRotate);
}

TEST_F(TimingDialsTest, TimeInsideTheWindowIsReportedOncePerInterval) {
    build({90, 90, 90});
    for (size_t i = 0; i < 3; ++i) setAngle(i, 0);
    dial(0)->shouldRotate = false;
    frames(61);
    EXPECT_EQ(count("stopcountingVelika"), 1);
    EXPECT_EQ(count("stopcountingSrednja"), 1);
    EXPECT_EQ(count("stopcountingMala"), 1);
    frames(61); // the sum of sixty frame times may fall a hair short of 1 s
    EXPECT_EQ(count("stopcountingVelika"), 2);
}

TEST_F(TimingDialsTest, ASkipFinishesWithoutMovingTheDials) {
    build({90, 90});
    frames(5);
    const float before = dial(0)->angle();
    game_->MiniGameSkipped();
    EXPECT_TRUE(game_->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(dial(0)->angle(), before, 1e-3);
    game_->MiniGameSkipped();
    EXPECT_EQ(completed, 1);
}

TEST_F(TimingDialsTest, UnsolvableDialsAreReportedWithTheObject) {
    engine::LogCapture log;
    game_ = root->addComponent<TimingDials>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* o = child("Dial" + std::to_string(i), root);
        TimingDial* d = o->addComponent<TimingDial>();
        d->speed = i == 0 ? 0.0f : 90.0f;
        d->kazaljke = 5;
        game_->circles.emplace_back(d);
    }
    open(game_);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: dial 0 does not turn"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: dial 1 reports index 5"));
}

} // namespace
