// The rules of the placed puzzles of the dial family, each opened in its room.
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/dial/TargetAngleDialPlayer.h"
#include "game/puzzles/drawers/DrawersPlayer.h"
#include "game/puzzles/freecell/FreeCellPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/puzzles/dial/HoldTargetDial.h"
#include "game/puzzles/dial/TargetAngleDial.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

class PlacedDialRulesTest : public DrawersPlayer, public FreeCellPlayer, public HoldTargetDialPlayer, public TargetAngleDialPlayer {};

TEST_F(PlacedDialRulesTest, TheCipherWheelLightsItsLampsAndTellsItsFinishFirst) {
    engine::GameObject* o = openPuzzle("D2", "CipherWheel");
    ASSERT_TRUE(o);
    auto& wheel = *o->getComponent<game::TargetAngleDial>();
    engine::GameObject* red = wheel.redLight.get();
    engine::GameObject* green = wheel.greenLight.get();
    ASSERT_TRUE(red && green);

    // Wrong turns use up the tries: the red lamp shows while the wheel turns back.
    const game::DialTarget& first = wheel.winPositions.at(0);
    for (int k = 0; k < wheel.tries; ++k) turnWheel(wheel, first.counterclockwise ? -40.0f : 40.0f);
    EXPECT_TRUE(red->activeSelf()) << "no red lamp while the wheel turns back";
    EXPECT_TRUE(wheel.isAnimationActive) << "the back button does not wait for the turn back";
    wait(3);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(wheel.isAnimationActive);

    take();
    for (const game::DialTarget& target : wheel.winPositions) {
        const float at = wrap(wheel.valve->transform().localEulerAngles().z);
        turnWheel(wheel, target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle));
    }
    wait(0.5);
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    const long own = position("CaeserCipherMinigameDone/Simulation");
    const long task = position("CipherWheelOpened/Normal");
    ASSERT_GE(own, 0) << "the wheel's finish reaction";
    ASSERT_GE(task, 0) << "the room's task";
    EXPECT_LT(own, task) << "the room heard the finish before the wheel told it";
}

TEST_F(PlacedDialRulesTest, TheSafeWheelResetsAtAReleaseBeforeTheLastTargetAndCapsItsRollingSound) {
    engine::GameObject* o = openIn("P4", "SafeDoor", "SafeWheel");
    ASSERT_TRUE(o);
    auto& dial = *o->getComponent<game::HoldTargetDial>();
    const game::DialTarget& first = dial.winPositions.at(0);
    ASSERT_TRUE(first.counterclockwise);
    const float start = dial.angle();
    const Vec2 c = xy(dial.wheel.get());
    auto at = [&](float degrees) {
        return Vec2{c.x + std::cos(degrees / 57.29578f), c.y + std::sin(degrees / 57.29578f)};
    };
    // Straight onto the first target without turning its way first: no timer, no failure.
    setAngle(dial.wheel.get(), first.staticAngle);
    press(at(0));
    moveTo(at(0.5f));
    EXPECT_FALSE(dial.resetting());
    EXPECT_EQ(dial.waitTimer(), 0.0f);
    release(at(0.5f));
    EXPECT_TRUE(dial.resetting()) << "a release before the finish did not reset";
    EXPECT_EQ(heardCount("releasePiece"), 1);
    EXPECT_EQ(heardCount("resetGame"), 1);
    wait(3);
    EXPECT_NEAR(shorter(dial.angle(), start), 0, 0.01f);
    // The first target confirmed, then let go: it is cleared again.
    const float way = wrap(first.staticAngle - start);
    press(at(0));
    for (int k = 1; k <= 18; ++k) moveTo(at(way * static_cast<float>(k) / 18));
    for (int i = 0; i < static_cast<int>((dial.holdTimeToConfirm + 0.2f) * 60); ++i) {
        hub->Holding(screen(at(way)));
        step();
    }
    EXPECT_TRUE(first.finished);
    release(at(way));
    EXPECT_FALSE(first.finished) << "a release kept a confirmed target";
    wait(3);
    EXPECT_FALSE(dial.resetting());
}

// The turn back is a routine of the close-up: shut meanwhile, the wheel is
// put at its start at once, so the reopened wheel takes a grab again.
TEST_F(PlacedDialRulesTest, ASafeWheelShutWhileTurningBackIsAtItsStartWhenReopened) {
    engine::GameObject* o = openIn("P4", "SafeDoor", "SafeWheel");
    ASSERT_TRUE(o);
    auto& dial = *o->getComponent<game::HoldTargetDial>();
    const float start = dial.angle();
    const Vec2 c = xy(dial.wheel.get());
    press(c + Vec2{1, 0});
    moveTo(c + Vec2{0, 1});
    release(c + Vec2{0, 1});
    ASSERT_TRUE(dial.resetting());
    zones->CloseAllZoomZones(nullptr, true, true);
    wait(1);
    openCloseUp("SafeDoor");
    ASSERT_TRUE(o->activeInHierarchy());
    EXPECT_FALSE(dial.resetting());
    EXPECT_FALSE(dial.isAnimationActive) << "the back button stays blocked";
    EXPECT_NEAR(shorter(dial.angle(), start), 0, 0.01f);
    press(c + Vec2{1, 0});
    EXPECT_TRUE(dial.held()) << "the reopened wheel refuses a grab";
}

// A wheel's data that could never turn back or never be met is reported at
// load with the object's path; the turn back still ends.
TEST_F(PlacedDialRulesTest, ASpeedOrToleranceOfZeroIsReportedAndTheTurnBackStillEnds) {
    struct Case {
        float speed, tolerance;
        const char* line;
    };
    for (const Case c : {Case{0, 8, "turn-back speed"}, Case{2, 0, "tolerance of zero"}}) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        auto* holder = world().createObject("Room X1");
        holder->setActive(false); // woken with its data set
        auto* o = world().createObject("Wheel", holder);
        auto* dial = o->addComponent<game::HoldTargetDial>();
        dial->wheel = o;
        dial->wheelRestartSpeed = c.speed;
        dial->rotateOffset = c.tolerance;
        dial->winPositions = {{90, false, true}};
        holder->setActive(true);
        step();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room X1/Wheel"));
        setAngle(o, 40);
        dial->ResetGame();
        for (int i = 0; i < 600 && dial->resetting(); ++i) step();
        EXPECT_FALSE(dial->resetting()) << "the turn back never ends";
    }
}

} // namespace
