// The robot arm: the default list's first press stays put and still tests,
// later presses step and swing back, a press during a turn drops its end
// event, the target beats a decoy in reach, controller-level decoys never
// count, no targets finish at the first turn, and segments or arms that
// cannot work are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/robotarm/RobotArmMinigame.h"

using namespace lock_test;
using game::ArmSegment;
using game::ArmTarget;
using game::RobotArmMinigame;

namespace {

// One segment with a hand two units out from its pivot, so turning the segment carries the hand
// round a circle of radius 2. Targets and decoys are set before begin() or open(), which start the
// arm.
class RobotArmTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        arm = root->addComponent<RobotArmMinigame>();
        segment = child("Segment", root);
        segment->addComponent<engine::BoxCollider2D>();
        turner = segment->addComponent<ArmSegment>();
        arm->allPieces.emplace_back(turner);
        hand = watcher("Hand", segment, {2, 0, 0});
        checks = 0;
    }
    ArmTarget* watcher(const std::string& name, engine::GameObject* parent, engine::Vec3 at) {
        ArmTarget* w = child(name, parent, at)->addComponent<ArmTarget>();
        w->positiveResponse = child(name + "Right", root);
        w->negativeResponse = child(name + "Wrong", root);
        return w;
    }
    // A point where the hand stands with the segment at `degrees`.
    engine::GameObject* pointAt(const std::string& name, float degrees) {
        const float r = degrees / 57.29578f;
        return child(name, root, {2 * std::cos(r), 2 * std::sin(r), 0});
    }
    float z() const {
        // Brings the upper half of a full turn below zero: a reading of 330 becomes -30 and
        // compares directly with the angles in the list.
        const float a = segment->transform().localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    }
    void begin() {
        open(arm);
        frames(1); // the segments start
    }
    // Waits long enough for the turn to end and its test to run.
    void turn() {
        tap(segment);
        seconds(2);
    }
    // Counts from the moment it is called, so turns that ended earlier are left out.
    void countChecks() { turner->checkFinishEvent.add([this] { ++checks; }); }

    RobotArmMinigame* arm = nullptr;
    engine::GameObject* segment = nullptr;
    ArmSegment* turner = nullptr;
    ArmTarget* hand = nullptr;
    int checks = 0;
};

// currentIndex names the entry the next press turns to. It starts on 11, whose angle 0 is where
// the segment already stands, so press 1 stays at 0, press 2 gives 5, press 7 gives 30 and press
// 19 gives -30, the target.
TEST_F(RobotArmTest, TheFirstPressStaysOnTheStartEntryThenTheSegmentStepsAndSwingsBack) {
    hand->target = pointAt("Target", -30);
    arm->targetPieces.emplace_back(hand);
    begin();
    countChecks();
    EXPECT_EQ(turner->currentIndex, 11) << "0 is entry 11 first";
    turn();
    EXPECT_NEAR(z(), 0, 1e-3f);
    EXPECT_EQ(checks, 1) << "the test runs even without a movement";
    turn();
    EXPECT_NEAR(z(), 5, 1e-3f);
    for (int k = 0; k < 5; ++k) turn();
    EXPECT_NEAR(z(), 30, 1e-3f);
    for (int k = 0; k < 12; ++k) turn();
    EXPECT_NEAR(z(), -30, 1e-3f) << "back down through 0";
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(hand->positiveResponse->activeSelf());
}

// The second tap comes 0.05 seconds into the turn to 5. The list still moves on, so the segment
// heads for 10 from where it is, and the turn to 5 never runs its test.
TEST_F(RobotArmTest, APressDuringATurnDropsItsEndEvent) {
    hand->target = pointAt("Target", 30);
    arm->targetPieces.emplace_back(hand);
    begin();
    turn(); // on 0
    countChecks();
    tap(segment);
    seconds(0.05);
    const float early = z();
    EXPECT_GT(early, 0.5f);
    tap(segment); // on towards 10 from where it is
    seconds(2);
    EXPECT_NEAR(z(), 10, 1e-3f);
    EXPECT_EQ(checks, 1) << "only the turn that completed";
}

// The first turn stays at 0, on DecoyAt0, and shows the wrong picture. The second reaches 5, where
// DecoyNear lies only about 0.017 units away (2 * 0.5 / 57.3), yet the target decides and the
// pictures swap.
TEST_F(RobotArmTest, TheTargetWinsOverADecoyInReachAndADecoyShowsTheWrongPicture) {
    hand->target = pointAt("Target", 5);
    hand->fakeTargets.emplace_back(pointAt("DecoyNear", 5.5f));
    hand->fakeTargets.emplace_back(pointAt("DecoyAt0", 0));
    arm->targetPieces.emplace_back(hand);
    begin();
    turn();
    EXPECT_TRUE(hand->negativeResponse->activeSelf());
    EXPECT_FALSE(hand->positiveResponse->activeSelf());
    turn();
    EXPECT_TRUE(hand->positiveResponse->activeSelf());
    EXPECT_FALSE(hand->negativeResponse->activeSelf());
    EXPECT_EQ(completed, 1);
}

// The first turn stays at 0, so the elbow is tested while it stands on its own target and shows
// its right picture. The hand is still 10 degrees short, so counter stays 0.
TEST_F(RobotArmTest, AControllerDecoyShowsItsPicturesButNeverCounts) {
    ArmTarget* elbow = watcher("Elbow", segment, {1, 0, 0});
    elbow->target = child("ElbowTarget", root, {1, 0, 0});
    arm->fakeTargets.emplace_back(elbow);
    hand->target = pointAt("Target", 10);
    arm->targetPieces.emplace_back(hand);
    begin();
    turn();
    EXPECT_TRUE(elbow->positiveResponse->activeSelf());
    EXPECT_EQ(arm->counter, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(RobotArmTest, WithNoTargetsTheFirstCompletedTurnFinishes) {
    begin();
    turn();
    EXPECT_EQ(completed, 1);
}

// 352 is -8, which is 2 degrees from -10 and 3 from -5. -10 stands in the list twice, at entries 1
// and 9, and the first one is taken.
TEST_F(RobotArmTest, AStartOffTheListIsWarnedAndAnEmptyListLogsAtEachPress) {
    engine::LogCapture log;
    segment->transform().setLocalEulerAngles({0, 0, 352});
    begin();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "not in the list"));
    EXPECT_EQ(turner->currentIndex, 1) << "-8 is nearest -10: entry 1, before entry 9";
    turner->rotationAngles.clear();
    tap(segment);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "list of rotation angles is empty"));
}

// Each case breaks one thing only: 90 lies outside the list's range of -30 to 30, speed 0 can
// never turn, and the last takes away the hand's negativeResponse.
TEST_F(RobotArmTest, ArmsThatCannotReachOrTurnAreReported) {
    const struct {
        float target;
        float speed;
        bool decoyPicture;
        const char* why;
    } cases[] = {
        {90, 5, true, "no setting of the segments' angles"},
        {10, 0, true, "turns at no speed"},
        {10, 5, false, "has no decoy picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        restart();
        engine::LogCapture log;
        hand->target = pointAt("Target", c.target);
        if (!c.decoyPicture) hand->negativeResponse = nullptr;
        turner->rotationSpeed = c.speed;
        arm->targetPieces.emplace_back(hand);
        open(arm);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why));
    }
    restart();
    hand->target = pointAt("Target", -25);
    arm->targetPieces.emplace_back(hand);
    EXPECT_EQ(arm->ReachingSetting(), std::vector<float>{-25});
}

TEST_F(RobotArmTest, ATurnCutShortByTheCloseUpEndsOnItsAngleAndIsTestedOnReopening) {
    hand->target = pointAt("Target", 5);
    arm->targetPieces.emplace_back(hand);
    begin();
    turn();
    tap(segment);
    seconds(0.05);
    // Hiding root in mid-turn puts the segment on its end angle at once, but the test of that turn
    // waits until the arm opens again.
    root->setActive(false);
    EXPECT_NEAR(z(), 5, 1e-3f);
    EXPECT_EQ(completed, 0);
    open(arm);
    seconds(0.1);
    EXPECT_EQ(completed, 1);
}

} // namespace
