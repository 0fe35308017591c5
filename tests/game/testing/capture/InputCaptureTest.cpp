// Input capture: the player's taps and swipes reach every connected driver
// as "input" messages naming the tagged objects touched; a move of 50 pixels
// or more is a swipe, and cancelled or unpaired input sends nothing.
#include "../replay/ReplayFixture.h"
#include "../server/RawClient.h"

#include "engine/log/Log.h"
#include "game/testing/capture/CorvaneInputCapture.h"

#include <gtest/gtest.h>

using game_testing_test::RawClient;
using room_input_test::Centre;
using room_input_test::TouchPhase;
using testing_test::ReplayFixture;

namespace {

class InputCaptureTest : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        server = executor->server();
        server->port = 0;
        server->StartServer();
        ASSERT_TRUE(server->IsRunning()) << server->lastError();
        capture = executor->gameObject()->addComponent<game::testing::CorvaneInputCapture>();
    }
    std::unique_ptr<RawClient> client() {
        auto c = std::make_unique<RawClient>(static_cast<uint16_t>(server->listeningPort()), [this] { step(); });
        auto first = c->readMessage();
        EXPECT_TRUE(first && (*first)["type"] == "capabilities");
        return c;
    }
    void touch(TouchPhase phase, engine::Vec2 at) {
        input().injectTouch(1, phase, at);
        step();
    }
    game::testing::CorvaneServer* server = nullptr;
    game::testing::CorvaneInputCapture* capture = nullptr;
};

} // namespace

TEST_F(InputCaptureTest, ATapReachesEveryClientWithTheObjectUnderTheFinger) {
    room("Box", {0, 0});
    auto first = client();
    auto second = client();
    touch(TouchPhase::Began, Centre);
    step(29);
    touch(TouchPhase::Ended, Centre);
    for (RawClient* c : {first.get(), second.get()}) {
        auto m = c->readMessage();
        ASSERT_TRUE(m);
        EXPECT_EQ((*m)["type"], "input");
        EXPECT_EQ((*m)["action"], "tap");
        EXPECT_EQ((*m)["objectId"], "box");
        EXPECT_EQ((*m)["objectName"], "Box");
        EXPECT_EQ((*m)["objectType"], "GameObject");
        EXPECT_FLOAT_EQ((*m)["positionX"].get<float>(), 640);
        EXPECT_EQ((*m)["endObjectId"], "");
        EXPECT_NEAR((*m)["duration"].get<float>(), 0.5f, 0.02f) << "a long press is still a tap";
        EXPECT_GT((*m)["timestamp"].get<int64_t>(), 0);
    }
}

TEST_F(InputCaptureTest, FiftyPixelsMakeASwipeWhoseEndPrefersADropArea) {
    room("Key", {0, 0});
    room("Door Drop", {0.5f, 0});
    room("Door", {0.5f, 0});
    auto c = client();
    const engine::Vec2 end{Centre.x + 50, Centre.y};
    touch(TouchPhase::Began, Centre);
    touch(TouchPhase::Moved, {Centre.x + 49, Centre.y});
    touch(TouchPhase::Ended, {Centre.x + 49, Centre.y});
    auto tap = c->readMessage();
    ASSERT_TRUE(tap);
    EXPECT_EQ((*tap)["action"], "tap") << "49 px";

    touch(TouchPhase::Began, Centre);
    touch(TouchPhase::Ended, end);
    auto swipe = c->readMessage();
    ASSERT_TRUE(swipe);
    EXPECT_EQ((*swipe)["action"], "swipe");
    EXPECT_EQ((*swipe)["objectId"], "key");
    EXPECT_EQ((*swipe)["endObjectId"], "door-drop");
    EXPECT_FLOAT_EQ((*swipe)["endPositionX"].get<float>(), end.x);
}

TEST_F(InputCaptureTest, CancelledTouchesUnpairedReleasesAndReplayedInputSendNothing) {
    int clicks = 0;
    engine::Button* play = button("Play", {-400, 200}, &clicks);
    auto c = client();
    touch(TouchPhase::Began, Centre);
    touch(TouchPhase::Canceled, Centre);
    EXPECT_FALSE(capture->pointerActive());

    capture->isCapturing = false;
    input().injectMouseMove({100, 100});
    input().injectMouseButton(engine::MouseButton::Left, true);
    step();
    capture->isCapturing = true;
    input().injectMouseButton(engine::MouseButton::Left, false);
    step();

    send(command("tap", idOf(play)));
    EXPECT_TRUE(succeeds(2));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(c->readMessage(0.3)) << "nothing was captured";

    // The next press starts fresh: a mouse click on the button.
    input().injectMouseMove({240, 560});
    input().injectMouseButton(engine::MouseButton::Left, true);
    step();
    input().injectMouseButton(engine::MouseButton::Left, false);
    step();
    auto m = c->readMessage();
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["objectId"], idOf(play));
    EXPECT_EQ((*m)["objectType"], "Button");
}

TEST_F(InputCaptureTest, WithoutAServerOnItsObjectItDisablesItself) {
    engine::LogCapture errors;
    auto* alone = world().createObject("Alone")->addComponent<game::testing::CorvaneInputCapture>();
    EXPECT_FALSE(alone->enabled());
    EXPECT_TRUE(errors.contains(engine::LogLevel::Error, "needs a CorvaneServer on the same object"));
}
