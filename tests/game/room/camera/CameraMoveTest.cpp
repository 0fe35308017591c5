// The room camera: pan with its glide, zoom toward a point with its glide,
// bounds from the background, edge scroll while dragging, scripted moves
// and the check of the bounds at start.
#include "CameraTestUtil.h"

#include "engine/log/Log.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace camera_test;
using game::CameraMoveController;
using game::CameraPositions;

// Moves the room camera through its controller and compares position and size with values worked
// out by hand. A test first calls background(), which sets the bounds, then issues pans, zooms or
// scripted moves and steps frames so that glides and easing can run. Limits come from half the
// background minus half the view, so they widen as the camera zooms in. The view starts at size 5,
// its widest, and 3.9 is the closest.
class CameraMoveTest : public CameraFixture {};

TEST_F(CameraMoveTest, APanFollowsTheFingerAtEveryZoomAndStaysInsideTheBackground) {
    background();
    // The camera moves against the finger: dragging left and up takes it right and down, as if the
    // room were held.
    controller->MoveBy({-1, 0.5f, 0});
    EXPECT_FLOAT_EQ(at().x, 1);
    EXPECT_FLOAT_EQ(at().y, -0.5f);
    EXPECT_FLOAT_EQ(at().z, -10);
    controller->MoveBy({-20, -20, 0});
    // At size 5 half the view is 8.889 wide, so x stops at 14 - 8.889 = 5.111; y stops at 6.202 -
    // 5 = 1.202.
    EXPECT_FLOAT_EQ(at().x, boundX(28, 5));
    EXPECT_FLOAT_EQ(at().y, 12.404f * 0.5f - 5);

    // Zoomed in to 4, a finger's world step moves the camera 4/5 of it.
    controller->StopMove();
    // StopMove ends the pan but starts a glide, which would go on moving the camera after the
    // position is set below.
    controller->stopRoutine(CameraMoveController::ScrollingGlide);
    controller->SetCameraPosition({0, 0, -10});
    controller->SetCameraOrtographicSize(4);
    controller->MoveBy({-1, 0, 0});
    EXPECT_FLOAT_EQ(at().x, 0.8f);

    // Panning is refused while moving is off.
    CameraMoveController::moveEnabled = false;
    controller->StopMove(); // no glide either
    controller->MoveBy({-1, 0, 0});
    EXPECT_FLOAT_EQ(at().x, 0.8f);
}

TEST_F(CameraMoveTest, AReleasedPanGlidesATenthOfTheWayEachFrameAndStopsNearItsEnd) {
    background();
    for (int i = 0; i < 3; ++i) controller->MoveBy({-0.1f, 0, 0});
    ASSERT_NEAR(at().x, 0.3f, 1e-5f);
    controller->StopMove(); // target 0.3 + 0.3 * 1.8 = 0.84; the first step runs at once
    const float target = 0.84f;
    float expected = 0.3f + (target - 0.3f) * 0.1f;
    EXPECT_NEAR(at().x, expected, 1e-5f);
    for (int frame = 0; frame < 5; ++frame) {
        step();
        expected += (target - expected) * 0.1f;
        EXPECT_NEAR(at().x, expected, 1e-4f) << "frame " << frame;
    }
    // The gap of 0.54 shrinks by a tenth each step and first falls under 0.05 at the 23rd step, at
    // about 0.048. The glide ends there and does not snap to the target, hence the two checks.
    step(60);
    EXPECT_NEAR(at().x, target, 0.05f);
    EXPECT_GT(std::abs(at().x - target), 0.04f) << "the glide stops once within 0.05";

    // A fast flick glides on and stops at the bound.
    controller->MoveBy({-2, 0, 0});
    controller->MoveBy({-2, 0, 0});
    controller->StopMove();
    step(120);
    EXPECT_FLOAT_EQ(at().x, boundX(28, 5));
}

TEST_F(CameraMoveTest, AZoomStepMovesTowardThePointAndStopsAtBothSizeBounds) {
    background();
    // The argument is a world point to approach, not a unit direction.
    controller->SetZoomDirection({4, 1, 0});
    // A size unit is 200 of input, so 100 takes 0.5 off the 5. That is a tenth of the size, so the
    // camera covers a tenth of the way to (4, 1).
    controller->ChangeOrtographicSizeBy(100); // 0.5 of size: a tenth of the way
    EXPECT_FLOAT_EQ(size(), 4.5f);
    EXPECT_NEAR(at().x, 0.4f, 1e-5f);
    EXPECT_NEAR(at().y, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(at().z, -10);

    controller->ChangeOrtographicSizeBy(10000);
    EXPECT_FLOAT_EQ(size(), 3.9f) << "the closest view";
    const Vec3 still = at();
    controller->ChangeOrtographicSizeBy(100);
    EXPECT_EQ(at(), still) << "at the bound the camera no longer moves toward the point";
    controller->ChangeOrtographicSizeBy(-10000);
    EXPECT_FLOAT_EQ(size(), 5) << "the starting size is the widest view";

    // A step while a finger pan runs does nothing; starting a zoom ends the pan.
    controller->MoveBy({0, 0, 0});
    controller->ChangeOrtographicSizeBy(100);
    EXPECT_FLOAT_EQ(size(), 5);
    controller->SetZoomDirection({0, 0, 0});
    EXPECT_FALSE(controller->IsPanning());
    controller->ChangeOrtographicSizeBy(100);
    EXPECT_FLOAT_EQ(size(), 4.5f);
}

TEST_F(CameraMoveTest, AReleasedZoomWaitsAFrameThenFadesByTheDecayEachFrame) {
    background();
    controller->SetZoomDirection({0, 0, 0});
    controller->ChangeOrtographicSizeBy(20); // steps of 0.1
    controller->ChangeOrtographicSizeBy(20);
    ASSERT_NEAR(size(), 4.8f, 1e-5f);
    controller->StopZoom(); // v = (0 + 0.1 + 0.1) * 8.18
    EXPECT_NEAR(size(), 4.8f, 1e-5f) << "the glide waits for the next frame";
    // v starts at 1.636, so the first frame takes 0.005 * 1.636 = 0.0082 off the size, and v then
    // drops to 1.521. The size is changed before v decays; the other order would give smaller
    // steps.
    float v = 0.2f * 8.18f, expected = 4.8f;
    for (int frame = 0; frame < 4; ++frame) {
        step();
        expected -= 0.005f * v;
        v *= 0.93f;
        EXPECT_NEAR(size(), expected, 1e-4f) << "frame " << frame;
    }
    // v reaches 0.1 after about 39 frames, with the size near 4.69, so the glide dies out by
    // itself well before the 3.9 limit.
    step(120);
    EXPECT_GT(size(), 3.9f);
    const float settled = size();
    step(10);
    EXPECT_FLOAT_EQ(size(), settled) << "the glide ends once v is 0.1 or less";
}

TEST_F(CameraMoveTest, DraggingNearAnEdgeScrollsTowardItFasterForThreeSeconds) {
    background();
    add<game::ZoomZoneController>("Zones");
    step();
    const Vec3 right{1270, 360, 0};
    // The distance from the middle of the screen sets speed and sign: about 0.492 here, and -0.492
    // at the left edge.
    const float off = 1270.0f / 1280.0f - 0.5f; // viewport x above 0.9
    controller->CheckCameraMoveWithAssetDrag(right);
    const float first = at().x;
    EXPECT_NEAR(first, off * (1 / 60.0f) * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(at().y, 0);
    step();
    controller->CheckCameraMoveWithAssetDrag(right);
    EXPECT_NEAR(at().x - first, off * (2 / 60.0f) * 0.1f, 1e-5f) << "the step grows with the time held";
    controller->CheckCameraMoveWithAssetDrag({640, 360, 0}); // the middle resets the time
    const float before = at().x;
    controller->CheckCameraMoveWithAssetDrag({10, 360, 0});
    // The time held starts again at one frame, so the step is as small as the very first one.
    EXPECT_NEAR(at().x - before, (10.0f / 1280.0f - 0.5f) * (1 / 60.0f) * 0.1f, 1e-5f);
    // 400 frames are more than six seconds, enough to reach the left bound and be held there.
    for (int i = 0; i < 400; ++i) {
        step();
        controller->CheckCameraMoveWithAssetDrag({10, 360, 0});
    }
    EXPECT_FLOAT_EQ(at().x, -boundX(28, 5));
}

TEST_F(CameraMoveTest, AScriptedMoveZoomsOutOnTheWayAndInAtTheEndUnlessItIsNearOrAZoneIsOpen) {
    struct Case {
        const char* name;
        float fromX, toX;
        bool zoomIn;
        float fromSize, toSize; // of the phase that runs first
        float finalSize;
    };
    const Case cases[] = {
        {"far, with zoom-in: out on the way, then in", -5, 5, true, 4.5f, 5, 3.9f},
        {"near, with zoom-in: only the zoom-in", -2, 2, true, 4.5f, 3.9f, 3.9f},
        {"without zoom-in: only the approach", -5, 5, false, 4.5f, 5, 5},
    };
    // The ease-out cubic of a phase's clock after `frames` frames of 1/60 s.
    const auto eased = [](int frames) {
        const float u = 1 - std::min(1.0f, static_cast<float>(frames) / 60 / 0.75f);
        return 1 - u * u * u;
    };
    // Wide enough that x = 5 lies inside the bounds at each size used, so no target is clamped.
    background(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops whatever the previous case left running before the new start is set.
        controller->ReturnToDefault();
        controller->SetCameraOrtographicSize(4.5f);
        controller->SetCameraPosition({c.fromX, 0, -10});
        controller->MoveCameraToPosition({c.toX, 0, 3}, c.zoomIn);
        EXPECT_TRUE(controller->isCameraMoving());
        step(22);
        EXPECT_NEAR(size(), c.fromSize + (c.toSize - c.fromSize) * eased(22), 1e-3f);
        // 102 frames in all cover two phases of 45, so the approach and the zoom-in have both
        // ended.
        step(80);
        EXPECT_FALSE(controller->isCameraMoving());
        EXPECT_FLOAT_EQ(size(), c.finalSize);
        EXPECT_FLOAT_EQ(at().x, c.toX);
        EXPECT_FLOAT_EQ(at().z, -10) << "the requested z is not used";
    }
}

TEST_F(CameraMoveTest, NamedPositionsAreClampedToTheBoundsAtTheClosestView) {
    background(40);
    // 6.202 - 3.9 = 2.302. The limit is the one for size 3.9, where the move ends, not the tighter
    // one for the starting size.
    const float maxY = 12.404f * 0.5f - 3.9f;
    const struct {
        CameraPositions position;
        float x, y;
    } cases[] = {
        {CameraPositions::Left, -10, 0},       {CameraPositions::Right, 10, 0},
        {CameraPositions::Top, 0, maxY},       {CameraPositions::BottomLeft, -10, -maxY},
        {CameraPositions::TopRight, 10, maxY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        controller->ReturnToDefault();
        controller->MoveCameraFromReaction(c.position, true);
        step(120);
        EXPECT_NEAR(at().x, c.x, 1e-4f);
        EXPECT_NEAR(at().y, c.y, 1e-4f);
        EXPECT_FLOAT_EQ(size(), 3.9f);
    }
    controller->ReturnToDefault();
    controller->MoveCameraFromReaction(static_cast<CameraPositions>(42), true);
    EXPECT_FALSE(controller->isCameraMoving()) << "an unknown position does nothing";
}

TEST_F(CameraMoveTest, ABackgroundLowerThanTheViewIsReportedAndKeepsTheCameraAtTheMiddle) {
    // Must exist before background(), because the error is logged while the background is set up.
    engine::LogCapture log;
    // Above the starting size of 5, which gives the second problem; the low background gives the
    // first.
    controller->minOrtographicSize = 7;
    background(28, {1, 0.5f, 1}); // 6.2 high: the vertical bound is 3.1 - 5
    const std::vector<std::string> problems = controller->CheckBounds();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("lower than the view"), std::string::npos);
    EXPECT_NE(problems[1].find("minOrtographicSize"), std::string::npos);
    bool logged = false;
    for (const engine::LogEntry& e : log.entries())
        logged |= e.level == engine::LogLevel::Error && e.message.find("lower than the view") != std::string::npos;
    EXPECT_TRUE(logged) << "the set-up of the background reports it";
    controller->MoveBy({0, -3, 0});
    // The vertical bound is 3.101 - 5, a negative number, so there is no room to move and y stays
    // at the middle.
    EXPECT_FLOAT_EQ(at().y, 0);
    controller->SetZoomDirection({});
    controller->ChangeOrtographicSizeBy(100);
    EXPECT_FLOAT_EQ(size(), 5) << "zooming in stops at the starting size";
}

TEST_F(CameraMoveTest, ANarrowBackgroundShowsTheFillScreensAndKeepsTheCameraAtXZero) {
    auto* left = world().createObject("LeftFill");
    auto* right = world().createObject("RightFill");
    // Only the right screen gets a height; the left one must take its y of 1 from it.
    right->transform().setPosition({0, 1, 2});
    controller->leftFillScreen = left;
    controller->rightFillScreen = right;
    background(12); // bound 6 - 8.889: negative
    const float bound = boundX(12, 5);
    EXPECT_TRUE(left->activeSelf() && right->activeSelf());
    EXPECT_FLOAT_EQ(right->transform().position().x, 5 * Aspect);
    EXPECT_FLOAT_EQ(left->transform().position().x, -5 * Aspect);
    EXPECT_FLOAT_EQ(left->transform().position().y, 1);
    // The bound is 6 - 8.889 = -2.889, so the scale is about -1.444; the negative sign mirrors the
    // screen.
    EXPECT_FLOAT_EQ(left->transform().localScale().x, bound * 0.5f);
    controller->MoveBy({-3, 0, 0});
    EXPECT_FLOAT_EQ(at().x, 0);

    // A background wider than the view hides them.
    controller->SetupCameraForBackground(background(28)->getComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(left->activeSelf() || right->activeSelf());
}

TEST_F(CameraMoveTest, ReturnToDefaultPutsTheCameraBackAtOnce) {
    background();
    controller->MoveBy({-2, -1, 0});
    controller->SetCameraOrtographicSize(4);
    // Leaves a scripted move in progress, so the reset has to cancel it as well as restore
    // position and size.
    controller->MoveCameraToPosition({3, 0, 0}, true);
    controller->ReturnToDefault();
    EXPECT_EQ(at(), (Vec3{0, 0, -10}));
    EXPECT_FLOAT_EQ(size(), 5);
    EXPECT_FALSE(controller->isCameraMoving());
    // Longer than a 0.75 second phase, so a move that survived the reset would show.
    step(60);
    EXPECT_EQ(at(), (Vec3{0, 0, -10})) << "no move goes on";
}

} // namespace
