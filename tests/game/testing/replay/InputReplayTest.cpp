// Input replay: taps, presses, swipes, drags and two-finger gestures by test
// id, delivered as injected touches to the game's input hub and the UI, or
// to a registered adapter, with their answers and time bases.
#include "ReplayFixture.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/testing/capture/CorvaneInputCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using game::testing::Command;
using room_input_test::Log;
using testing_test::ReplayFixture;

namespace {

class InputReplayTest : public ReplayFixture {
protected:
    Command gesture(const std::string& action, engine::Vec2 a, engine::Vec2 b) {
        Command c = command(action);
        c.gesture.touchPoints.resize(2);
        c.gesture.touchPoints[0].positionX = a.x;
        c.gesture.touchPoints[0].positionY = a.y;
        c.gesture.touchPoints[1].positionX = b.x;
        c.gesture.touchPoints[1].positionY = b.y;
        return c;
    }
};

void expectNear(const std::vector<engine::Vec2>& actual, const std::vector<engine::Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f) << i;
    }
}

} // namespace

TEST_F(InputReplayTest, ATapByIdReachesARoomObjectThroughThePointQueryAndAButtonThroughTheUi) {
    room("Box", {0, 0});
    int clicks = 0;
    engine::Button* play = button("Play", {-400, 200}, &clicks);
    auto* capture = executor->gameObject()->addComponent<game::testing::CorvaneInputCapture>();

    send(command("tap", "box"));
    EXPECT_TRUE(answers.empty()) << "answered after the tap and the settle";
    ASSERT_TRUE(succeeds(2));
    EXPECT_EQ(log, (Log{"Box down", "Box click"}));
    log.clear();
    EXPECT_TRUE(capture->isCapturing);
    EXPECT_FALSE(capture->pointerActive()) << "the replayed touch was not captured";

    send(command("tap", idOf(play)));
    double waited = 0;
    ASSERT_TRUE(succeeds(2, &waited));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty()) << "a touch on the UI is not the room's";
    EXPECT_GE(waited, 0.1);
    EXPECT_LT(waited, 0.2) << "0.1 s of hold, then a few frames";
}

TEST_F(InputReplayTest, ADragMovesOneRoomObjectToAnotherAndAButtonSourceBecomesTwoTaps) {
    auto* box = room("Box", {0, 0});
    room("Shelf", {4, 0});
    Command drag = command("drag", "box");
    drag.endObjectId = "shelf";
    send(drag);
    double waited = 0;
    ASSERT_TRUE(succeeds(2, &waited));
    EXPECT_GE(waited, 0.5);
    EXPECT_EQ(log, (Log{"Box down", "Box up"})) << "the hub keeps the pressed object; a moved release is no click";
    EXPECT_GE(box->drags, 25);
    log.clear();

    int clicks = 0;
    engine::Button* slot = button("Inventory Slot", {-400, 200}, &clicks);
    Command fallback = command("drag", idOf(slot));
    fallback.endObjectId = "box";
    send(fallback);
    ASSERT_TRUE(succeeds(3, &waited));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"Box down", "Box click"}));
    EXPECT_GE(waited, 0.7) << "two taps of 0.1 s, 0.5 s apart";
}

TEST_F(InputReplayTest, PressHoldAndReleaseKeepOneFingerDownBetweenCommands) {
    auto* box = room("Box", {0, 0});
    auto* capture = executor->gameObject()->addComponent<game::testing::CorvaneInputCapture>();
    send(command("press", "box"));
    EXPECT_TRUE(answers.empty());
    step();
    ASSERT_TRUE(take());
    EXPECT_EQ(log, (Log{"Box down"}));
    EXPECT_FALSE(capture->isCapturing) << "paused while the finger is down";

    Command hold = command("hold");
    hold.positionX = 660;
    hold.positionY = 360;
    send(hold);
    EXPECT_TRUE(take()->success) << "at once";
    step(30);
    EXPECT_GE(box->drags, 1);

    send(command("release", "box"));
    step();
    EXPECT_TRUE(take()->success);
    EXPECT_EQ(log, (Log{"Box down", "Box up"})) << "held 0.5 s: a release, not a click";
    EXPECT_TRUE(capture->isCapturing);

    send(command("release", "box"));
    EXPECT_EQ(take()->errorMessage, "Nothing pressed to release at (640,360)");
}

TEST_F(InputReplayTest, ASwipeStartsAtItsTargetOnlyWhenNoStartIsGiven) {
    auto adapter = replayAdapter();
    room("Box", {0, 0});
    const std::vector<std::pair<engine::Vec2, engine::Vec2>> cases = {{{0, 0}, {640, 360}}, {{0, 1}, {0, 1}}};
    for (const auto& [given, start] : cases) {
        adapter->calls.clear();
        Command swipe = command("swipe", "box");
        swipe.positionX = given.x;
        swipe.positionY = given.y;
        swipe.endPositionX = 900;
        swipe.endPositionY = 360;
        send(swipe);
        ASSERT_TRUE(succeeds(1)) << given.y;
        const auto* drag = adapter->first("drag");
        ASSERT_NE(drag, nullptr);
        expectNear(drag->points, {start, {900, 360}});
        EXPECT_FLOAT_EQ(drag->duration, 0.3f);
    }
}

TEST_F(InputReplayTest, AnAdapterTapHoldsForGameTimeAtTheObjectsPoint) {
    auto adapter = replayAdapter();
    room("Box", {0, 0});
    Command tap = command("tap", "box");
    tap.duration = 0.5f;
    send(tap);
    ASSERT_TRUE(succeeds(2));
    EXPECT_EQ(adapter->calls.front().what, "press");
    expectNear(adapter->calls.front().points, {{640, 360}});
    EXPECT_EQ(adapter->calls.back().what, "release");
    EXPECT_NEAR(adapter->count("hold"), 30, 1);
    EXPECT_TRUE(log.empty()) << "the adapter alone gets the input";
}

// On frames slower than real time (a debug build on a busy machine), a tap
// is released once its hold has passed in real time too, so that the
// game's real-time click check still takes it as a click.
TEST_F(InputReplayTest, AnAdapterTapOnSlowFramesHoldsNoLongerInRealTime) {
    auto adapter = replayAdapter();
    room("Box", {0, 0});
    engine->loop().setFixedFrameStep(1 / 60.0f);
    Command tap = command("tap", "box");
    tap.duration = 0.5f;
    send(tap);
    for (int i = 0; i < 60 && answers.empty(); ++i) {
        clock.advance(0.1); // each frame a tenth of a second of real time
        frames(1);
    }
    ASSERT_TRUE(succeeds(0));
    EXPECT_EQ(adapter->calls.front().what, "press");
    EXPECT_EQ(adapter->calls.back().what, "release");
    EXPECT_NEAR(adapter->count("hold"), 5, 1) << "held for its 0.5 s of real time (5 frames), not the 30 frames of its game time";
}

TEST_F(InputReplayTest, PinchAndRotatePlaceBothFingersOnGameTime) {
    struct Case {
        std::string action;
        engine::Vec2 a, b;
        float amount;
        std::vector<engine::Vec2> pressed, released;
    };
    const std::vector<Case> cases = {
        {"pinch", {100, 100}, {200, 100}, 2, {{100, 100}, {200, 100}}, {{50, 100}, {250, 100}}},
        {"pinch", {150, 150}, {150, 150}, 3, {{150, 150}, {150, 150}}, {{150, 150}, {150, 150}}},
        {"rotate", {100, 100}, {200, 100}, 90, {{100, 100}, {200, 100}}, {{150, 50}, {150, 150}}},
    };
    auto adapter = replayAdapter();
    for (const Case& k : cases) {
        adapter->calls.clear();
        Command c = gesture(k.action, k.a, k.b);
        c.gesture.scale = k.amount;
        c.gesture.rotation = k.amount;
        send(c);
        double waited = 0;
        ASSERT_TRUE(succeeds(1, &waited)) << k.action;
        EXPECT_NEAR(waited, 0.5, 0.03) << k.action;
        expectNear(adapter->first("pressMulti")->points, k.pressed);
        expectNear(adapter->first("releaseMulti")->points, k.released);
    }

    engine::Time::setTimeScale(0);
    send(gesture("pinch", {100, 100}, {200, 100}));
    step(90);
    EXPECT_TRUE(answers.empty()) << "stands still while time stands still";
    engine::Time::setTimeScale(1);
    EXPECT_NEAR(answeredAfter(1), 0.5, 0.03);
}

TEST_F(InputReplayTest, WithoutAnAdapterAPinchPutsTwoInjectedFingersOnTheScreen) {
    Command pinch = gesture("pinch", {500, 300}, {700, 300});
    pinch.gesture.scale = 2;
    send(pinch);
    step(2);
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_LT(input().touch(0).position.x, 500) << "spread apart";
    EXPECT_TRUE(succeeds(1));
    step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputReplayTest, AButtonDestroyedDuringTheHoldIsAnErrorWithoutAClick) {
    int clicks = 0;
    engine::Button* play = button("Play", {-400, 200}, &clicks);
    Command tap = command("tap", idOf(play));
    tap.duration = 0.5f;
    send(tap);
    step(5);
    world().destroy(play->gameObject());
    answeredAfter(1);
    auto r = take();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->errorCode, "DESTROYED");
    EXPECT_EQ(clicks, 0);
    step();
    EXPECT_EQ(input().touchCount(), 0) << "the finger is lifted";
}

TEST_F(InputReplayTest, ASwipeOnASliderDragsItThroughTheUiOnGameTime) {
    engine::GameObject* go = world().createObject("Volume", canvas);
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->sizeDelta = {200, 20};
    rect->anchoredPosition = {0, -200};
    go->addComponent<engine::UiImage>();
    auto* slider = go->addComponent<engine::Slider>();
    slider->setValue(0.5f);
    tagger->scanAndTagAll();
    Command swipe = command("swipe", idOf(slider));
    swipe.endPositionX = 740 + 50;
    swipe.endPositionY = 160;
    swipe.duration = 0.5f;

    engine::Time::setTimeScale(0);
    send(swipe);
    step(60);
    EXPECT_TRUE(answers.empty()) << "a UI stroke stands still with time";
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(succeeds(2));
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
}
