#include "InputTestUtil.h"

using namespace engine;
using namespace input_test;

namespace {
using PinchFixture = InputFixture;
}

TEST_F(PinchFixture, DistanceMidpointAndTheirChangePerFrame) {
    EXPECT_FALSE(Pinch::from(input.touchscreen()).active);
    input.injectTouch(0, TouchPhase::Began, {100, 100});
    frame();
    EXPECT_FALSE(Pinch::from(input.touchscreen()).active); // one finger

    input.injectTouch(1, TouchPhase::Began, {300, 100});
    frame();
    Pinch p = Pinch::from(input.touchscreen());
    EXPECT_TRUE(p.active);
    EXPECT_FLOAT_EQ(p.distance, 200);
    EXPECT_EQ(p.midpoint, (Vec2{200, 100}));
    EXPECT_FLOAT_EQ(p.distanceDelta, 0); // a finger just came down
    EXPECT_FLOAT_EQ(p.scale, 1);

    input.injectTouch(0, TouchPhase::Moved, {50, 100});
    input.injectTouch(1, TouchPhase::Moved, {350, 140});
    frame();
    p = Pinch::from(input.touchscreen());
    EXPECT_FLOAT_EQ(p.distance, Vec2::distance({50, 100}, {350, 140}));
    EXPECT_FLOAT_EQ(p.distanceDelta, p.distance - 200);
    EXPECT_FLOAT_EQ(p.scale, p.distance / 200);
    EXPECT_EQ(p.midpoint, (Vec2{200, 120}));
    EXPECT_EQ(p.midpointDelta, (Vec2{0, 20}));

    frame(); // nobody moved
    p = Pinch::from(input.touchscreen());
    EXPECT_FLOAT_EQ(p.distanceDelta, 0);
    EXPECT_EQ(p.midpointDelta, Vec2{});

    // A lifting finger no longer counts; a third one pairs with the one left,
    // and a new pair has no change in its first frame even if a finger moved.
    input.injectTouch(0, TouchPhase::Ended, {50, 100});
    input.injectTouch(1, TouchPhase::Moved, {350, 120});
    input.injectTouch(2, TouchPhase::Began, {350, 20});
    frame();
    p = Pinch::from(input.touchscreen());
    EXPECT_TRUE(p.active);
    EXPECT_FLOAT_EQ(p.distance, 100);
    EXPECT_FLOAT_EQ(p.distanceDelta, 0);
    EXPECT_EQ(p.midpointDelta, Vec2{});
}
