// Path draggables through the input hub on the fake clock: the line slider
// (following y or x, the vertical slope, its trigger reaction once, the
// slide on click, the scripted slides and the hint hand) and the Bezier
// follower's three follow modes, its curve built when a zoom zone has opened
// and a drag before that.
#include "MechanicsTestUtil.h"

#include "engine/log/Log.h"
#include "game/hints/HintHandController.h"
#include "game/room/mechanics/DraggableOnBezierObject.h"
#include "game/room/mechanics/DraggableOnLineObject.h"
#include "game/room/zoom/ZoomZoneController.h"

using namespace mechanics_test;
using game::DraggableOnBezierObject;
using game::DraggableOnLineObject;

namespace {

class PathTest : public MinigameRoomFixture {
protected:
    // A line slider whose collider sits at `at`. The ends are set before any frame runs, so
    // callers change further fields first and then call step(), after which the line formula and
    // value can be read.
    DraggableOnLineObject* slider(const std::string& name, Vec3 from, Vec3 to, Vec3 at) {
        auto* go = withKinds<DraggableOnLineObject>(roomObject(name, at));
        auto* s = go->getComponent<DraggableOnLineObject>();
        s->startPosition = from;
        s->endPosition = to;
        return s;
    }
    // An arch from (0, 0) over (2, 1.5) to (4, 0), sampled in 100 segments.
    DraggableOnBezierObject* arch(DraggableOnBezierObject::BezierFollowType follow, bool inZone = false) {
        // The four curve points are relative to where the bead is placed: (0.5, 0.5) plus (-0.5,
        // -0.5) puts the start at (0, 0), and the tangents land on (0, 2) and (4, 2). Outside a
        // zoom zone the step() below builds the curve and moves the bead to its start; with inZone
        // it does neither.
        auto* go = roomObject("Bead", {0.5f, 0.5f, 2});
        auto* bead = go->addComponent<DraggableOnBezierObject>();
        bead->startPoint = {-0.5f, -0.5f, 0};
        bead->startTangent = {-0.5f, 1.5f, 0};
        bead->endTangent = {3.5f, 1.5f, 0};
        bead->endPoint = {3.5f, -0.5f, 0};
        bead->bezierFollowType = follow;
        bead->isInZoomZone = inZone;
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        step();
        return bead;
    }
};

// The steep line is y = 1000x + 1, through the end point, so y = 0.2 gives x = -0.0008 instead of
// a division by zero. The value is the share of the way in y: (0.2 + 1) / 2 = 0.6, still below the
// default trigger point, while y = 0.6 gives 0.8 and fires.
TEST_F(PathTest, AVerticalSliderFollowsYOnTheSteepLineAndFiresItsReactionOnce) {
    DraggableOnLineObject* lever = slider("Lever", {0, -1, 0}, {0, 1, 0}, {0, -1, 0});
    step();
    EXPECT_EQ(lever->LineFormula().x, DraggableOnLineObject::kVerticalSlope);
    EXPECT_EQ(lever->value, 0);
    press({0, -1});
    moveTo({0.5f, 0.2f});
    const Vec3 p = lever->transform().localPosition();
    EXPECT_NEAR(p.y, 0.2f, 1e-4) << "the pointer's movement in y";
    EXPECT_NEAR(p.x, (0.2f - 1) / 1000, 1e-5) << "x from the line";
    EXPECT_NEAR(lever->value, 0.6f, 1e-4);
    EXPECT_TRUE(take().empty()) << "below the trigger point";
    moveTo({0, 0.6f});
    EXPECT_EQ(take(), Log{"Lever/Normal"});
    EXPECT_FALSE(lever->isActive);
    EXPECT_FALSE(lever->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
    // The finger is still down after the reaction: going past the end and back to the start must
    // neither fire again nor make the lever active.
    moveTo({0, 3});
    moveTo({0, -1});
    release({0, -1});
    step(5);
    EXPECT_TRUE(take().empty()) << "fired once";
    EXPECT_FALSE(lever->isActive) << "pushed back it stays inactive";
}

// The diagonal has slope 0.5, so followed in x a pointer at x = 1 gives y = 0.5 and x = 6 is held
// at the end, 2. Followed in y, the pointer's y = 0 gives x = 0 whatever its own x is.
TEST_F(PathTest, ASliderFollowsXWhenPreferredOrWhenItsSegmentIsFlat) {
    const struct {
        const char* what;
        Vec3 from, to;
        bool xIsPreferred;
        Vec2 pointer;
        Vec2 expected;
    } cases[] = {{"diagonal in x", {-2, -1, 0}, {2, 1, 0}, true, {1, 5}, {1, 0.5f}},
                 {"diagonal clamped", {-2, -1, 0}, {2, 1, 0}, true, {6, 0}, {2, 1}},
                 {"diagonal in y", {-2, -1, 0}, {2, 1, 0}, false, {-5, 0}, {0, 0}},
                 {"flat in y turns to x", {-2, 0, 0}, {2, 0, 0}, false, {0.5f, 3}, {0.5f, 0}}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        DraggableOnLineObject* s = slider("Rail", c.from, c.to, c.from);
        s->xIsPreferred = c.xIsPreferred;
        // The clamped row reaches the end of its line, where a trigger point within the range
        // would fire; the empty log after the loop depends on this.
        s->triggerPoint = -1;
        step();
        press({c.from.x, c.from.y});
        moveTo(c.pointer);
        expectXY(s->gameObject(), c.expected, c.what);
        release(c.pointer);
        // Just the last row is flat in y without preferring x, so it alone logs the switch to x.
        EXPECT_EQ(log.contains("flat segment"), c.from.y == c.to.y && !c.xIsPreferred) << c.what;
        // Removed at once because the diagonal rows start at the same spot, where a leftover rail
        // would lie under the next press.
        world().destroyImmediate(s->gameObject());
    }
    EXPECT_TRUE(take().empty()) << "a negative trigger point never fires";
}

// The slide takes 0.3 s. Nine frames are 0.15 s, where an even slide from -1 to 2 would be at 0.5,
// and the bounds leave 0.6 on either side; nineteen frames are past the end.
TEST_F(PathTest, AClickSlidesAMoveOnClickSliderToItsEndOnce) {
    DraggableOnLineObject* drawer = slider("Drawer", {-1, 0, 0}, {2, 0, 0}, {-1, 0, 0});
    drawer->moveOnClick = true;
    step();
    drag({-1, 0}, {1, 0});
    expectXY(drawer->gameObject(), {-1, 0}, "a drag moves nothing");
    tap({-1, 0});
    // One entry for a drag and a tap: the drag did not count as a click.
    EXPECT_EQ(takeDropped(), Log{"clicked Drawer"});
    step(9);
    const float midway = drawer->transform().localPosition().x;
    EXPECT_GT(midway, -0.1f);
    EXPECT_LT(midway, 1.1f);
    step(10);
    expectXY(drawer->gameObject(), {2, 0}, "at the end after 0.3 s");
    EXPECT_FALSE(drawer->isActive);
    EXPECT_FALSE(drawer->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
    // The collider is off by now, so the click is passed straight to the component to show that it
    // refuses a second slide by itself.
    drawer->InteractableClicked({});
    step(20);
    expectXY(drawer->gameObject(), {2, 0}, "once");
    EXPECT_TRUE(take().empty()) << "the trigger check is off in this mode";
}

TEST_F(PathTest, AScriptedSlideGoesInactiveUntilItLands) {
    DraggableOnLineObject* lever = slider("Lever", {0, -1, 0}, {0, 1, 0}, {0, -1, 0});
    // The value is 1 at the end of the line, so a trigger point of 2 is out of reach. Otherwise
    // the arrival could fire the reaction and leave the slider inactive, hiding that the slide
    // makes it active again.
    lever->triggerPoint = 2;
    step();
    lever->MoveToEndPos(nullptr);
    EXPECT_FALSE(lever->isActive);
    // Thirteen frames are about 0.217 s, one frame more than the 0.2 s of the slide.
    step(13);
    expectXY(lever->gameObject(), {0, 1}, "0.2 s");
    EXPECT_TRUE(lever->isActive);
    lever->MoveToStartPos();
    step(13);
    expectXY(lever->gameObject(), {0, -1});
}

// MoveToEndPos stops the running hint at once and has the hand point at the
// helper only once the slider has landed; a helper gone by then gets none.
TEST_F(PathTest, AScriptedSlideToTheEndStopsTheHintAndPointsAtTheHelperOnLanding) {
    auto* hand = add<game::HintHandController>("HintHand");
    DraggableOnLineObject* lever = slider("Lever", {0, -1, 0}, {0, 1, 0}, {0, -1, 0});
    lever->triggerPoint = 2;
    engine::GameObject* helper = world().createObject("Helper");
    helper->transform().setPosition({3, 2, 0});
    step();
    hand->StartCustomKeypadHint({9, 9, 0});
    // Read after the hint has started, so that the difference below counts the stop made by
    // MoveToEndPos and nothing earlier.
    const int stops = hand->hintStops;
    lever->MoveToEndPos(helper);
    EXPECT_EQ(hand->hintStops, stops + 1);
    EXPECT_FALSE(hand->PointedAt()) << "the running hint stopped";
    // Six frames are 0.1 s, half the slide; the seven after them carry it past 0.2 s.
    step(6);
    EXPECT_FALSE(hand->PointedAt()) << "not while it slides";
    step(7);
    expectXY(lever->gameObject(), {0, 1}, "landed");
    ASSERT_TRUE(hand->PointedAt()) << "the hand points once it has landed";
    EXPECT_NEAR(hand->PointedAt()->x, 3, 1e-4);
    EXPECT_NEAR(hand->PointedAt()->y, 2, 1e-4);

    // Back to the start first, so the second slide has a way to go. The helper is destroyed after
    // that slide has begun, which leaves the landing to find it gone.
    lever->MoveToStartPos();
    step(13);
    lever->MoveToEndPos(helper);
    world().destroy(helper);
    step(13);
    expectXY(lever->gameObject(), {0, 1});
    EXPECT_FALSE(hand->PointedAt()) << "the helper is gone";
}

// Unrestricted takes the nearest point of the curve, PinToX the sample nearest in x and PinToY the
// one nearest in y. At x = 1 the samples lie about 0.05 apart, hence the wide tolerance. For x =
// 10 the pick is t = 0.99, which is (3.9988, 0.0594). For y = 1.6, above the arch, it is the top,
// (2, 1.5).
TEST_F(PathTest, ABezierObjectFollowsThePointerByItsFollowType) {
    using F = DraggableOnBezierObject::BezierFollowType;
    const struct {
        F follow;
        Vec2 pointer;
        Vec2 expected;
        float tolerance;
    } cases[] = {{F::Unrestricted, {2, 3}, {2, 1.5f}, 1e-3f},
                 {F::Unrestricted, {-3, -1}, {0, 0}, 1e-3f},
                 {F::PinToX, {1, -5}, {1, 1.319f}, 0.05f},
                 {F::PinToX, {10, 0}, {3.9988f, 0.0594f}, 1e-3f}, // the last sample is no candidate
                 {F::PinToY, {-3, 1.6f}, {2, 1.5f}, 1e-3f}};
    for (const auto& c : cases) {
        DraggableOnBezierObject* bead = arch(c.follow);
        ASSERT_EQ(bead->LinePoints().size(), 101u);
        expectXY(bead->gameObject(), {0, 0}, "placed at the curve's start");
        EXPECT_EQ(bead->transform().position().z, 2);
        press({0, 0});
        moveTo(c.pointer);
        const Vec3 p = bead->transform().position();
        EXPECT_NEAR(p.x, c.expected.x, c.tolerance) << static_cast<int>(c.follow) << " " << c.pointer.x;
        EXPECT_NEAR(p.y, c.expected.y, c.tolerance) << static_cast<int>(c.follow) << " " << c.pointer.x;
        EXPECT_EQ(p.z, 2) << "keeps its z";
        release(c.pointer);
        // The next row's bead starts at the same point, so this one must be gone before the next
        // press.
        world().destroyImmediate(bead->gameObject());
    }
}

TEST_F(PathTest, ABezierObjectInAZoomZoneWaitsForTheZoneAndADragBeforeMovesNothing) {
    auto* zones = add<game::ZoomZoneController>("Zones");
    // The controller is in place and has had a frame before the bead is created, so the bead can
    // hear its event later.
    step();
    DraggableOnBezierObject* bead = arch(DraggableOnBezierObject::BezierFollowType::Unrestricted, true);
    EXPECT_TRUE(bead->LinePoints().empty());
    expectXY(bead->gameObject(), {0.5f, 0.5f}, "stays where it was placed");
    {
        engine::LogCapture log;
        press({0.5f, 0.5f});
        moveTo({2, 3});
        // A second move within the same press, to show that the message is not repeated for each
        // move.
        moveTo({3, 3});
        expectXY(bead->gameObject(), {0.5f, 0.5f});
        EXPECT_EQ(log.count("dragged before its curve was built"), 1u) << "once a press";
        release({3, 3});
    }
    zones->zoomZoneAnimationFinished.raise();
    EXPECT_EQ(bead->LinePoints().size(), 101u);
    expectXY(bead->gameObject(), {0, 0});
    press({0, 0});
    moveTo({2, 3});
    expectXY(bead->gameObject(), {2, 1.5f});
    release({2, 3});
    // The bead now sits at (2, 1.5). Were the curve anchored there again, its start would be (1.5,
    // 1); with the first anchor, (0.5, 0.5), it stays at (0, 0).
    zones->zoomZoneAnimationFinished.raise();
    expectXY(bead->gameObject(), {0, 0}, "a rebuild keeps the first anchor");
    EXPECT_EQ(bead->LinePoints().front().x, 0);
}

// At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = (3 * 4 + 4) / 8 = 2 and y = (3 *
// 2 + 3 * 2) / 8 = 1.5. The nearest point is a projection held within the segment: (9, -1) falls
// beyond the end and gives (2, 0).
TEST(BezierMathTest, TheCurveAndTheNearestPointOfASegment) {
    const Vec3 p = DraggableOnBezierObject::CalculatePosition(0.5f, {0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0});
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 1.5f, 1e-5);
    const struct {
        Vec2 a, b, q, nearest;
    } cases[] = {{{0, 0}, {2, 0}, {1, 5}, {1, 0}},
                 {{0, 0}, {2, 0}, {-3, 1}, {0, 0}},
                 {{0, 0}, {2, 0}, {9, -1}, {2, 0}},
                 {{1, 1}, {1, 1.000001f}, {5, 5}, {1, 1}}}; // too short a segment: its start
    for (const auto& c : cases) {
        const Vec2 n = DraggableOnBezierObject::GetClosestPoint(c.a, c.b, c.q);
        EXPECT_NEAR(n.x, c.nearest.x, 1e-5);
        EXPECT_NEAR(n.y, c.nearest.y, 1e-5);
    }
}

} // namespace
