// The target-angle dial: targets are reached in order by direction and
// angle, a seam crossing keeps the turn's sum, wrong releases cost tries and
// the last one turns the dial back at its speed while the back button waits,
// the wrapped angle test refuses far targets near the seam, a skip finishes
// without moving the dial (or shows a solved picture), the cipher wheel's
// lamps and finish reaction, and data that cannot work is reported.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "game/puzzles/dial/TargetAngleDial.h"

#include <cmath>

using namespace lock_test;
using game::DialTarget;
using game::TargetAngleDial;

namespace {

class TargetAngleDialTest : public LockRig {
protected:
    void build(std::vector<DialTarget> targets, float startAngle = 0, int tries = 3, float speed = 1,
               float tolerance = 5) {
        dial = root->addComponent<TargetAngleDial>();
        valve = child("Valve", root);
        valve->addComponent<engine::BoxCollider2D>();
        valve->transform().setLocalEulerAngles({0, 0, startAngle});
        shadow = child("ValveShadow", root);
        dial->valve = valve;
        dial->valveShadow = shadow;
        dial->winPositions = std::move(targets);
        dial->tries = tries;
        dial->valveRestartSpeed = speed;
        dial->rotateOffset = tolerance;
        angle = startAngle;
        open(dial);
        frames(1);
    }
    static engine::Vec2 at(float degrees) {
        const float r = degrees / 57.29578f;
        return {std::cos(r), std::sin(r)};
    }
    // One grab where the dial points, turned by each leg in turn in steps of
    // at most 10 degrees, then released.
    void turn(std::vector<float> legs) {
        press(valve, at(angle));
        for (float by : legs) {
            const int steps = static_cast<int>(std::ceil(std::fabs(by) / 10.0f));
            const float from = angle;
            for (int i = 1; i <= steps; ++i) hold(at(from + by * static_cast<float>(i) / static_cast<float>(steps)));
            angle += by;
        }
        release(false, at(angle));
        angle = dial->angle();
    }
    void turn(float by) { turn(std::vector<float>{by}); }
    float shadowAngle() const { return engine::wrapDegrees(shadow->transform().localEulerAngles().z); }

    TargetAngleDial* dial = nullptr;
    engine::GameObject* valve = nullptr;
    engine::GameObject* shadow = nullptr;
    float angle = 0;
};

const std::vector<DialTarget> kSinkValve = {{90, false, true}, {30, false, false}, {200, false, true}};

TEST_F(TargetAngleDialTest, TheSinkValveOpensOnItsTargetsInOrder) {
    build(kSinkValve);
    turn(88); // counter-clockwise, 2 short of the first target
    EXPECT_TRUE(dial->winPositions[0].finished);
    EXPECT_NEAR(dial->angle(), 90, 1e-3) << "snapped onto the target";
    EXPECT_NEAR(shadowAngle(), 90, 1e-3);
    turn(-63); // clockwise to 27
    EXPECT_TRUE(dial->winPositions[1].finished);
    EXPECT_FALSE(dial->finished());
    turn(172); // counter-clockwise to 202
    EXPECT_TRUE(dial->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("pressPiece"), 3);
    EXPECT_EQ(count("releasePiece"), 3);
    turn(40);
    EXPECT_EQ(count("pressPiece"), 3) << "input after the finish";
}

TEST_F(TargetAngleDialTest, WrongReleasesCostATry) {
    struct Case {
        const char* name;
        float start;
        DialTarget target;
        std::vector<float> legs;
    };
    const Case cases[] = {
        {"a tap without a turn", 90, {90, false, true}, {0}},
        {"the wrong direction", 120, {90, false, true}, {-30}},
        {"net clockwise after overshooting", 120, {90, false, true}, {10, -40}},
        {"outside the tolerance", 0, {90, false, true}, {80}},
        // A bound moved 360 up near the seam would let every ccw target pass.
        {"near the seam, far from the target", 300, {90, false, true}, {57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        build({c.target}, c.start);
        turn(c.legs);
        EXPECT_FALSE(dial->winPositions[0].finished);
        EXPECT_EQ(dial->triesLeft(), 2);
        EXPECT_FALSE(dial->resetting());
    }
}

TEST_F(TargetAngleDialTest, ATurnAcrossTheSeamKeepsItsSumAndReachesATargetNearZero) {
    build({{20, false, true}, {0, false, true}}, 300);
    turn(80); // 300 -> 20 through 0: the crossing frame adds nothing
    EXPECT_TRUE(dial->winPositions[0].finished);
    restart();
    build({{0, false, true}}, 300);
    turn(57); // ends at 357, 3 short of a target at 0
    EXPECT_TRUE(dial->finished());
}

TEST_F(TargetAngleDialTest, TheLastTryTurnsTheDialBackWhileTheBackButtonWaits) {
    build(kSinkValve, 0, 1, 1);
    turn(88);
    ASSERT_TRUE(dial->winPositions[0].finished);
    turn(40); // 130, counter-clockwise onto a clockwise target: wrong
    EXPECT_TRUE(dial->resetting());
    EXPECT_EQ(count("resetGame"), 1);
    EXPECT_TRUE(dial->isAnimationActive);
    EXPECT_FALSE(dial->winPositions[0].finished) << "reached targets are cleared";
    turn(30);
    EXPECT_EQ(count("pressPiece"), 2) << "input waits while the dial turns back";
    frames(30); // 100 degrees a second
    EXPECT_NEAR(dial->angle(), 80, 1.0);
    EXPECT_NEAR(shadowAngle(), dial->angle(), 1e-3);
    frames(60);
    EXPECT_FALSE(dial->resetting());
    EXPECT_NEAR(dial->angle(), 0, 1e-3);
    EXPECT_FALSE(dial->isAnimationActive);
    EXPECT_EQ(dial->triesLeft(), 1);
}

TEST_F(TargetAngleDialTest, ASkipFinishesWithoutMovingTheDial) {
    build(kSinkValve, 45);
    dial->MiniGameSkipped();
    EXPECT_TRUE(dial->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(dial->angle(), 45, 1e-3);
    turn(30);
    EXPECT_NEAR(dial->angle(), 45, 1e-3);
}

TEST_F(TargetAngleDialTest, DataThatCannotWorkIsReportedAndAZeroSpeedStillTurnsBack) {
    engine::LogCapture log;
    build({{90, false, true}}, 0, 1, 0, 5);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: turn-back speed"));
    turn(30);
    ASSERT_TRUE(dial->resetting());
    frames(60);
    EXPECT_FALSE(dial->resetting()) << "the fallback speed ends the reset";
    EXPECT_FALSE(dial->isAnimationActive);
    restart();
    engine::LogCapture second;
    build({}, 0, 3, 1, 0);
    EXPECT_TRUE(second.contains(engine::LogLevel::Error, "no target"));
    EXPECT_TRUE(second.contains(engine::LogLevel::Error, "tolerance of zero"));
}

// Room D2's cipher wheel: the dial with its lamps, its skip picture and a
// finish reaction of type Simulation.
TEST_F(TargetAngleDialTest, TheCipherWheelLightsItsLampsAndTellsItsFinishFirst) {
    build({{60, false, true}}, 0, 1, 1);
    engine::GameObject* green = child("Green", root);
    engine::GameObject* red = child("Red", root);
    green->setActive(false);
    red->setActive(false);
    dial->greenLight = green;
    dial->redLight = red;
    dial->finishReaction = "CaeserCipherMinigameDone";
    std::vector<std::pair<game::CompletionType, int>> done; // type, completions when heard
    bus->hint.add([&](std::string id, game::CompletionType type) {
        if (id == "CaeserCipherMinigameDone") done.emplace_back(type, completed);
    });
    turn(20); // wrong: the last try turns the wheel back
    EXPECT_TRUE(red->activeSelf()) << "red while the wheel turns back";
    frames(30);
    EXPECT_FALSE(dial->resetting());
    EXPECT_FALSE(red->activeSelf());
    turn(58);
    EXPECT_TRUE(dial->finished());
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].first, game::CompletionType::Simulation);
    EXPECT_EQ(done[0].second, 0) << "heard before the hub is told";
    EXPECT_EQ(completed, 1);
}

TEST_F(TargetAngleDialTest, ASkipWithASolvedPictureShowsItInPlaceOfTheDial) {
    build(kSinkValve, 45);
    engine::GameObject* solvedWheel = child("SolvedWheel", root);
    solvedWheel->setActive(false);
    dial->skipObj = solvedWheel;
    dial->MiniGameSkipped();
    EXPECT_TRUE(dial->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(valve->activeSelf());
    EXPECT_TRUE(solvedWheel->activeSelf());
    dial->MiniGameSkipped();
    EXPECT_EQ(completed, 1);
}

} // namespace
