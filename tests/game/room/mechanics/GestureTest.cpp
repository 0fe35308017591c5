// The gesture kinds through the input hub on the fake clock: the arc mover's
// window and exit rule, the turning rotator and its limits, the shooter,
// stay-in-time and stay-on-move reports reaching conditions, enter and exit
// scene events, swipes, shakes and the ping-pong mover, with the clamped
// zero intervals and speeds.
#include "MechanicsTestUtil.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/room/mechanics/MoveOnClickPingPong.h"
#include "game/room/mechanics/RotatableOnArcObject.h"
#include "game/room/mechanics/ShakeObject.h"
#include "game/room/mechanics/SimpleRotatableObject.h"
#include "game/room/mechanics/StayingInTimeObject.h"
#include "game/room/mechanics/StayingOnMoveObject.h"
#include "game/room/mechanics/SwipeObject.h"
#include "game/room/mechanics/TargetShootingObject.h"

#include <cmath>
#include <numbers>

using namespace mechanics_test;
using game::RotatableOnArcObject;

namespace {

// Degrees brought into (-180, 180].
float wrapped(float degrees) {
    // fmod keeps the sign of its input and leaves a value between -360 and 360, so a single
    // correction either way is enough: 390 gives 30, and 270 gives -90.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    // The lower bound is closed here so that -180 comes out as 180, leaving one spelling for a
    // half turn.
    if (a <= -180) a += 360;
    return a;
}

// A point on the circle of radius 2 about the origin at a window angle
// (0 straight up, clockwise).
Vec2 onCircle(float windowDegrees) {
    // Sine gives x and cosine gives y, the reverse of the usual polar form; that puts zero at the
    // top and makes the angle grow clockwise. 90 gives (2, 0) and -90 gives (-2, 0).
    const float r = windowDegrees * std::numbers::pi_v<float> / 180.0f;
    return {2 * std::sin(r), 2 * std::cos(r)};
}

// Adds nothing to the base fixture; it gives these tests their own suite name and a base for
// StayTest.
class GestureTest : public MinigameRoomFixture {};

TEST(ArcWindowAngleTest, ZeroAboveThePivotGrowingClockwiseInTheHalfOpenRange) {
    constexpr float pi = std::numbers::pi_v<float>;
    // theta is in radians, anticlockwise from the x axis, and window is in degrees. The expected
    // values follow 90 - theta, wrapped: 3 pi / 4 is 135 degrees and gives -45, while 5 pi / 2
    // gives 90 - 450 = -360, which is 0 again.
    const struct {
        float theta;
        float window;
    } cases[] = {{pi / 2, 0}, {0, 90}, {-pi / 2, 180}, {pi, -90}, {3 * pi / 4, -45}, {5 * pi / 2, 0}};
    for (const auto& c : cases) EXPECT_NEAR(RotatableOnArcObject::WindowAngle(c.theta), c.window, 1e-3) << c.theta;
}

// The positions fit a window reaching 90 degrees either side of straight up: 60 and 70 are
// accepted, 150 and -100 are not. After an exit the mover stays put, even for a pointer inside the
// window, until the pointer comes within 50 degrees of the end it left by.
TEST_F(GestureTest, AnArcMoverStopsAtTheWindowAndMovesAgainOnlyNearTheEndItLeftBy) {
    auto* go = withKinds<RotatableOnArcObject>(roomObject("Hand", {0, 2, 0}));
    auto* arc = go->getComponent<RotatableOnArcObject>();
    arc->allowFree = false;
    arc->arcAngle = 90;
    step();

    press(onCircle(0));
    moveTo(onCircle(60));
    expectXY(go, onCircle(60), "inside the window it follows the pointer");
    // The sum is 390, so z is 30. That is also the direction from the pivot out to the mover at
    // window angle 60, so the mover's own negative x axis points at the pivot.
    EXPECT_NEAR(wrapped(go->transform().eulerAngles().z), wrapped(-60 + 90 + 180 + 180), 1e-2) << "faces the pivot";
    moveTo(onCircle(150));
    expectXY(go, onCircle(60), "past the upper end it stays");
    EXPECT_TRUE(arc->ExitOnMax());
    // The pointer passes the lower end at -100 and is back inside the window at 10. Since 10 is 80
    // degrees from the upper end, the exit on that side still holds, and coming in by the other
    // end neither clears it nor changes it to a lower one.
    moveTo(onCircle(-100));
    moveTo(onCircle(10));
    expectXY(go, onCircle(60), "round the back into the lower end: no jump");
    EXPECT_TRUE(arc->ExitOnMax());
    EXPECT_FALSE(arc->ExitOnMin());
    release(onCircle(10));

    // The new press grips the mover where it stopped. At 20 the pointer is 70 degrees short of the
    // upper end, too far to take hold again; at 70 it is 20 degrees short, which clears the exit.
    press(onCircle(60));
    moveTo(onCircle(20));
    expectXY(go, onCircle(60), "the exit outlives the press");
    moveTo(onCircle(70));
    expectXY(go, onCircle(70), "back within 50 degrees of the upper end");
    EXPECT_FALSE(arc->ExitOnMax());
    release(onCircle(70));
}

TEST_F(GestureTest, AFreeArcMoverGoesAllRoundThePivotFromWhereverItWasGripped) {
    auto* go = withKinds<RotatableOnArcObject>(roomObject("Dial", {0, 2, 0}, {2, 2}));
    auto* arc = go->getComponent<RotatableOnArcObject>();
    arc->rotateImage = false;
    step();
    press({0.5f, 2}); // off centre: the turn counts, not the place
    // The grip lies at radius sqrt(0.25 + 4) = 2.0616, not on the mover's own circle of radius 2.
    // The pointer keeps to its larger circle below, while the mover is expected to stay on its
    // own.
    const float start = std::atan2(2.0f, 0.5f);
    // The turns are measured from the press and do not add up, so the last one is 2 radians from
    // the start and not from the place reached before it.
    for (float turn : {-1.0f, -2.5f, 2.0f}) {
        moveTo({2.0616f * std::cos(start + turn), 2.0616f * std::sin(start + turn)});
        const float theta = std::numbers::pi_v<float> / 2 + turn;
        expectXY(go, {2 * std::cos(theta), 2 * std::sin(theta)}, "turned by " + std::to_string(turn));
    }
    EXPECT_EQ(go->transform().eulerAngles().z, 0) << "rotateImage off";
    EXPECT_FALSE(arc->ExitOnMax() || arc->ExitOnMin());
}

TEST_F(GestureTest, ARotatorKeepsItsAngleToThePointerWithinItsLimits) {
    // The press at (1.5, 0) lies at angle zero, so the expected angle is the pointer's own
    // direction, clamped when limits is set. (0, 1.5) is 90 degrees and stops at 45, whereas (1.5,
    // 0.75) is atan(0.5) = 26.565 and passes unchanged. The y of 0.01 keeps the pointer just under
    // 180 degrees, so the side it clamps to is not in doubt.
    const struct {
        bool limits;
        Vec2 pointer;
        float angle;
    } cases[] = {{true, {0, 1.5f}, 45},  {true, {-1.5f, 0.01f}, 45}, {true, {0, -1.5f}, -45},
                 {true, {1.5f, 0.75f}, 26.565f}, {false, {0, 1.5f}, 90}, {false, {-1.5f, -1.5f}, -135}};
    for (const auto& c : cases) {
        auto* go = withKinds<game::SimpleRotatableObject>(roomObject("Knob", {0, 0, 0}, {4, 4}));
        auto* knob = go->getComponent<game::SimpleRotatableObject>();
        knob->limitAngles = c.limits;
        knob->minAngle = -45;
        knob->maxAngle = 45;
        step();
        press({1.5f, 0});
        moveTo(c.pointer);
        EXPECT_NEAR(wrapped(go->transform().eulerAngles().z), c.angle, 1e-2) << c.pointer.x << "," << c.pointer.y;
        release(c.pointer);
        // The next knob is built in the same place, so this one has to be gone before the next
        // press.
        world().destroyImmediate(go);
    }
}

TEST_F(GestureTest, AShooterFiresOnReleaseAtMostOncePerDelayAndItsShotsLandAndGo) {
    auto* muzzle = world().createObject("Bullet", room);
    muzzle->transform().setPosition({0, 0, 0});
    // The template is inactive, yet the shot is expected to be active below: firing has to switch
    // its copy on.
    muzzle->setActive(false);
    // The cannon is given no reference to this object, but the shots are expected to become its
    // children.
    auto* holder = world().createObject("AmmoHolder");
    auto* aim = world().createObject("Aim");
    aim->transform().setPosition({0, 3, 0});
    auto* go = roomObject("Cannon", {0, 0, 0}, {2, 2});
    auto* cannon = go->addComponent<game::TargetShootingObject>();
    cannon->objectToShoot = muzzle;
    cannon->anchor = aim;
    cannon->speed = 6;
    cannon->delayBetweenTwoShots = 1;
    // The cannon was added after roomObject had made the collection, so the interactables are
    // gathered again to include it.
    go->getComponent<game::InteractableCollection>()->GetInteractables();
    // Switched off so that the call hooked to fired, which switches it on, leaves a visible trace.
    // It remains the target all the same.
    aim->setActive(false);
    cannon->fired.calls.push_back({aim, "", "SetActive", engine::Json(true), {}});
    step();
    take();

    tap({0.2f, 0});
    EXPECT_EQ(take(), (Log{"targetingStarted/Simulation", "targetingFinished/Simulation"}));
    ASSERT_EQ(cannon->Projectiles().size(), 1u);
    engine::GameObject* shot = cannon->Projectiles()[0].ammoObject.get();
    EXPECT_EQ(shot->name(), "newMissile_1");
    EXPECT_EQ(shot->parent(), holder);
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_TRUE(aim->activeSelf()) << "fired";
    // Ten frames of 1/60 s at 6 units a second cover one unit. The tolerance is a little over one
    // frame's travel of 0.1.
    step(10);
    EXPECT_NEAR(shot->transform().position().y, 1.0f, 0.11f) << "6 units a second";
    tap({0.2f, 0});
    EXPECT_EQ(cannon->MissileCount(), 1) << "within the delay";
    // The target is 3 units away, which takes half a second or 30 frames. With the ten before it,
    // the shot has had ample time to land.
    step(30);
    EXPECT_TRUE(cannon->Projectiles().empty()) << "landed and destroyed";
    // 10 + 30 + 25 frames is already more than the 60 of the delay, without counting those the
    // taps take.
    step(25);
    tap({0.2f, 0});
    EXPECT_EQ(cannon->MissileCount(), 2) << "a second after the last shot";
    // The shot hangs under the ammo holder and not under the cannon, so the hierarchy alone would
    // not hide it. The first shot has left the list by now, so index 0 is the second one.
    go->setActive(false);
    EXPECT_FALSE(cannon->Projectiles()[0].ammoObject->activeSelf()) << "hidden with the aimer";
}

TEST_F(GestureTest, AZeroSpeedShooterStillLandsItsShots) {
    auto* bullet = world().createObject("Bullet", room);
    auto* aim = world().createObject("Aim");
    // The target is only 0.05 units away, so that even the minimum speed gets the shot there
    // within the 60 frames below.
    aim->transform().setPosition({0, 0.05f, 0});
    auto* go = roomObject("Cannon", {0, 0, 0}, {2, 2});
    auto* cannon = go->addComponent<game::TargetShootingObject>();
    cannon->objectToShoot = bullet;
    cannon->anchor = aim;
    go->getComponent<game::InteractableCollection>()->GetInteractables();
    step();
    // The test sets no speed; the minimum is in the field itself once the first step has run.
    EXPECT_EQ(cannon->speed, game::TargetShootingObject::kMinSpeed);
    tap({0.2f, 0});
    ASSERT_EQ(cannon->Projectiles().size(), 1u);
    step(60);
    EXPECT_TRUE(cannon->Projectiles().empty());
}

// A scale whose conditions want three stay-in-time reports of "Weight"
// and three stay-on-move reports of "Pebble"; every report is counted.
class StayTest : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        load(levelWith(R"({"taskCollectionName": "Scale", "tasks": [{"conditions": [)" +
                       cond("StayInTime", R"("Weight", "Scale")", "weighed", R"("amount": 3)") + "," +
                       cond("StayOnMove", R"("Pebble", "Scale")", "rolled", R"("amount": 3)") + R"(]}]})"));
        spot("Scale", {0, 0});
        // These counters listen to the events directly, so they go on counting whether or not the
        // condition still wants reports.
        events->interactableStayingInTime.add([this](auto*, auto*) { ++inTime; });
        events->interactableStayingOnMove.add([this](auto*, auto*) { ++onMove; });
        step();
    }
    int inTime = 0;
    int onMove = 0;
};

// The condition's count survives leaving the spot: two reports come from the first visit and the
// third from the moment of entering again. No completion is logged before that third one.
TEST_F(StayTest, StayingInTimeReportsAtOnceThenEachRepeatAndTheThirdCompletesTheCondition) {
    auto* go = withKinds<game::StayingInTimeObject>(roomObject("Weight", {-4, 0, 0}));
    go->getComponent<game::StayingInTimeObject>()->repeatTime = 0.5f;
    step();
    press({-4, 0});
    moveTo({0, 0});
    EXPECT_EQ(inTime, 1) << "at once on entering";
    seconds(0.5);
    EXPECT_EQ(inTime, 2);
    moveTo({-4, 0});
    // Two seconds would hold four more repeats of 0.5 s, so a timer left running would show.
    seconds(2);
    EXPECT_EQ(inTime, 2) << "leaving stops the repeats";
    EXPECT_TRUE(take().empty());
    moveTo({0, 0});
    EXPECT_EQ(inTime, 3);
    EXPECT_EQ(take(), Log{"weighed/Normal"});
    release({0, 0});
    seconds(2);
    EXPECT_EQ(inTime, 3) << "the release stops them too";
}

TEST_F(StayTest, RepeatTimesOfZeroAreRaisedAndNegativeOnesReportOnce) {
    const struct {
        float repeatTime;
        float effective;
        // Eleven is the report on entering plus ten repeats in the second, about one every 0.1 s.
        // A negative time is left as it is and gives the entering report alone.
        int afterOneSecond;
    } cases[] = {{0, game::StayingInTimeObject::kMinRepeatTime, 11}, {-1, -1, 1}};
    for (const auto& c : cases) {
        // The counter belongs to the fixture and would carry the first case's eleven reports into
        // the second.
        inTime = 0;
        auto* go = withKinds<game::StayingInTimeObject>(roomObject("Weight", {-4, 0, 0}));
        auto* weight = go->getComponent<game::StayingInTimeObject>();
        weight->repeatTime = c.repeatTime;
        step();
        EXPECT_FLOAT_EQ(weight->repeatTime, c.effective);
        press({-4, 0});
        moveTo({0, 0});
        seconds(1);
        EXPECT_EQ(inTime, c.afterOneSecond) << c.repeatTime;
        release({0, 0});
        world().destroyImmediate(go);
        step();
    }
}

TEST_F(StayTest, StayingOnMoveReportsAtMostOnceAPeriodOfRealTimeWhileItOverlaps) {
    auto* go = withKinds<game::StayingOnMoveObject>(roomObject("Pebble", {-4, 0, 0}));
    go->getComponent<game::StayingOnMoveObject>()->minimumTimeBetweenMoves = 1;
    step();
    press({-4, 0});
    moveTo({0, 0});
    // Contacts are reported from physics steps and not from the move itself, so frames have to
    // pass before the first report is counted.
    step(2);
    EXPECT_EQ(onMove, 1) << "from the first step of the contact";
    int frames = 0;
    // The cap of 120 frames ends the loop if no second report comes; the upper bound below then
    // fails instead of the test hanging.
    for (; onMove == 1 && frames < 120; ++frames) step();
    EXPECT_GE(frames, 59) << "not before a second has passed";
    EXPECT_LE(frames, 62) << "at the first physics step after it";
    step(62);
    EXPECT_EQ(onMove, 3);
    EXPECT_EQ(take(), Log{"rolled/Normal"});
    // A trigger of another room object gives the pebble a contact that is not the spot. The 120
    // frames there are two full periods, so a report for the wrong contact would be counted.
    auto* wall = withKinds<game::ClickEventObject>(roomObject("Wall", {-4, 4, 0}, {2, 2}));
    wall->getComponent<engine::BoxCollider2D>()->isTrigger = true;
    moveTo({-4, 4});
    step(120);
    EXPECT_EQ(onMove, 3) << "over another room object, away from the spot";
}

// The lamp starts switched off and the gate's enter and exit calls switch it on and off. The entry
// for "Door", which no object here is called, would switch it off on entering, so a lit lamp also
// shows that entries are matched by name.
const char* const kEnterExitScene = R"({"name": "Rail", "objects": [
  {"name": "Lamp", "active": false},
  {"name": "Gate", "components": [
     {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Gate"}},
     {"type": "ClickEventObject"}]},
  {"name": "Wagon", "position": [-4, 0], "components": [
     {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
     {"type": "InteractableCollection", "fields": {"interactableName": "Wagon"}},
     {"type": "OnEnterExitInteractable", "fields": {"triggerEvents": [
        {"interactableName": "Gate",
         "onEnterTrigger": {"calls": [{"target": {"path": "Lamp"}, "method": "SetActive", "argument": true}]},
         "onExitTrigger": {"calls": [{"target": {"path": "Lamp"}, "method": "SetActive", "argument": false}]}},
        {"interactableName": "Door",
         "onEnterTrigger": {"calls": [{"target": {"path": "Lamp"}, "method": "SetActive", "argument": false}]}}]}}]}
]})";

TEST_F(GestureTest, TouchingAndLeavingANamedObjectRunItsSceneEvents) {
    auto result = engine::SceneLoader::buildScene(world(), engine::Json::parse(kEnterExitScene), "rail.json", {});
    // Asserted and not merely expected, because the roots are indexed below.
    ASSERT_TRUE(result.problems.empty());
    // The scene's objects did not come from the helpers that gather interactables, so it is done
    // here for all of them.
    for (auto* c : world().findObjectsOfType<game::InteractableCollection>()) c->GetInteractables();
    engine::GameObject* lamp = result.roots[0];
    step();
    press({-4, 0});
    moveTo({0, 0});
    EXPECT_TRUE(lamp->activeSelf());
    moveTo({-4, 0});
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(GestureTest, ASwipeRecordsWhereItStartedUntilTheRelease) {
    auto* go = withKinds<game::SwipeObject>(roomObject("Curtain", {0, 0, 0}, {2, 2}));
    auto* swipe = go->getComponent<game::SwipeObject>();
    step();
    press({0.5f, 0.25f});
    moveTo({3, 0});
    EXPECT_TRUE(swipe->SwipeStarted());
    // The start is the point pressed, off the object's centre, and not the object's position; the
    // later move to (3, 0) leaves it unchanged.
    EXPECT_NEAR(swipe->SwipeStart().x, 0.5f, 1e-3);
    EXPECT_NEAR(swipe->SwipeStart().y, 0.25f, 1e-3);
    release({3, 0});
    EXPECT_FALSE(swipe->SwipeStarted());
    EXPECT_TRUE(take().empty()) << "a swipe raises nothing";
    expectXY(go, {0, 0}, "nor moves");
}

TEST_F(GestureTest, AShakeNamesEveryShakeObject) {
    load(levelWith(R"({"taskCollectionName": "Tree", "tasks": [{"conditions": [)" +
                   cond("Shaken", R"("Tree")", "apple falls") + R"(]}]})"));
    withKinds<game::ShakeObject>(roomObject("Tree", {0, 0, 0}));
    step();
    // A shake has no pointer position, so nothing is pressed: the controller is told of the shake
    // and the object's name alone meets the condition.
    controller->CameraShaked();
    EXPECT_EQ(take(), Log{"apple falls/Normal"});
}

TEST_F(GestureTest, APingPongObjectShuttlesOnTapsAndIgnoresTapsWhileMoving) {
    auto* go = withKinds<game::MoveOnClickPingPong>(roomObject("Shuttle", {0, 0, 0}));
    auto* shuttle = go->getComponent<game::MoveOnClickPingPong>();
    shuttle->pos1 = {0, 0, 0};
    shuttle->pos2 = {3, 0, 0};
    step();
    tap({0, 0});
    EXPECT_EQ(take(), Log{"piecePress/Normal"});
    EXPECT_EQ(takeDropped(), Log{"clicked Shuttle"});
    EXPECT_TRUE(shuttle->Moving());
    EXPECT_FALSE(go->getComponent<engine::BoxCollider2D>()->enabled()) << "no taps reach it while it moves";
    // A move of 0.3 s is 18 frames. Eight of them, plus those spent in the tap, leave the object
    // between the ends, and the wide bounds below allow for the tap's share.
    step(8);
    const float midway = go->transform().localPosition().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 2.5f);
    // Called directly, because the disabled collider would keep a real tap away and the object's
    // own check for a running move would go untested.
    shuttle->InteractableClicked({});
    EXPECT_TRUE(take().empty()) << "a tap during the move does nothing";
    // 8 + 12 frames exceed the 18 of the move, so it has ended.
    step(12);
    expectXY(go, {3, 0}, "0.3 s per move, landing exactly");
    EXPECT_FALSE(shuttle->Moving());
    EXPECT_FALSE(shuttle->AtStart());
    EXPECT_TRUE(go->getComponent<engine::BoxCollider2D>()->enabled());
    tap({3, 0});
    step(20);
    expectXY(go, {0, 0}, "the next tap sends it back");
    EXPECT_TRUE(shuttle->AtStart());
}

TEST_F(GestureTest, AZeroSecondPingPongMoveArrivesInAFrame) {
    auto* go = withKinds<game::MoveOnClickPingPong>(roomObject("Shuttle", {0, 0, 0}));
    auto* shuttle = go->getComponent<game::MoveOnClickPingPong>();
    // Despite its name, speed holds the seconds a move takes, so zero would mean no duration at
    // all; the first step raises it to the minimum.
    shuttle->speed = 0;
    shuttle->pos2 = {3, 0, 0};
    step();
    EXPECT_EQ(shuttle->speed, game::MoveOnClickPingPong::kMinSeconds);
    tap({0, 0});
    step();
    expectXY(go, {3, 0});
}

} // namespace
