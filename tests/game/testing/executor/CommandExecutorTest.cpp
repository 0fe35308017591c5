// The command executor: its action table, the answer and error code of each
// action, waits for objects and conditions on the fake clock, readiness
// waits, and that nothing that did nothing is answered as success.
#include "../TestingFixture.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneIdRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

using game::testing::Command;
using game::testing::CommandResponse;
using testing_test::TestingFixture;

namespace {

class CommandExecutorTest : public TestingFixture {};

struct Case {
    std::string label;
    std::function<void(Command&)> setUp;
    bool success;
    std::string code;
    std::string message;
};

} // namespace

TEST_F(CommandExecutorTest, RegistersItsActionsInTableOrder) {
    EXPECT_EQ(executor->actions(),
              (std::vector<std::string>{"tap", "swipe", "waitForObject", "wait", "assertVisible", "assertNotVisible", "loadScene",
                                        "reloadScene", "getObjectTree", "callMethod", "setPlayerPref", "getPlayerPref",
                                        "setTimeScale", "getCurrentScene", "press", "hold", "release", "drag", "pinch",
                                        "rotate", "pointerMove"}));
}

TEST_F(CommandExecutorTest, EachImmediateActionAnswersWithItsCodeAndMessage) {
    tagged("Lamp");
    const std::vector<Case> cases = {
        {"waitForCondition", [](Command&) {}, false, "UNKNOWN_ACTION", "Unknown command: waitForCondition"},
        {"assertNotVisible", [](Command& c) { c.objectId = "ghost"; }, true, "", ""},
        {"assertNotVisible", [](Command& c) { c.objectId = "lamp"; }, false, "VISIBLE", "Object 'lamp' is visible but expected not visible"},
        {"assertVisible", [](Command& c) { c.selector.id = "ghost"; }, false, "NOT_VISIBLE", "Object 'ghost' is not active or does not exist"},
        {"tap", [](Command& c) { c.objectId = "ghost"; }, false, "NOT_FOUND", "Object not found: ghost"},
        {"tap", [](Command& c) { c.objectId = "lamp"; }, false, "NO_INPUT_METHOD", "No adapter, no EventSystem handler, and no Input System available"},
        {"press", [](Command& c) { c.objectId = "lamp"; }, false, "NO_INPUT_METHOD", "No adapter, no EventSystem handler, and no Input System available"},
        {"hold", [](Command& c) { c.objectId = "lamp"; }, false, "NO_INPUT_METHOD", "Nothing pressed to hold at (0,0)"},
        {"release", [](Command& c) { c.positionX = 10; }, false, "NO_INPUT_METHOD", "Nothing pressed to release at (10,0)"},
        {"release", [](Command& c) { c.objectId = "ghost"; }, false, "NOT_FOUND", "Object not found: ghost"},
        {"swipe", [](Command& c) { c.endPositionX = 300; }, false, "NO_EVENT_SYSTEM", "No EventSystem found and no adapter available"},
        {"drag", [](Command& c) { c.objectId = "lamp"; c.endObjectId = "shelf"; }, false, "NOT_FOUND", "Drop target not found: shelf (drag source resolved OK)"},
        {"drag", [](Command& c) { c.objectId = "lamp"; }, false, "NO_EVENT_SYSTEM", "No EventSystem found and no adapter available"},
        {"pinch", [](Command&) {}, false, "MISSING_PARAM", "pinch requires gesture with 2 touch points"},
        {"rotate", [](Command& c) { c.gesture.touchPoints.resize(1); }, false, "MISSING_PARAM", "rotate requires gesture with 2 touch points"},
        {"callMethod", [](Command& c) { c.methodName = "Open"; }, false, "MISSING_PARAM", "callMethod requires 'targetType'"},
        {"callMethod", [](Command& c) { c.targetType = "Door"; }, false, "MISSING_PARAM", "callMethod requires 'methodName'"},
        {"callMethod", [](Command& c) { c.targetType = "Door"; c.methodName = "Open"; }, false, "TYPE_NOT_FOUND", "Type not found: Door"},
        {"loadScene", [](Command&) {}, false, "MISSING_PARAM", "loadScene requires scene name in 'sceneName' or 'text' field"},
        {"loadScene", [](Command& c) { c.sceneName = "Nowhere"; }, false, "SCENE_NOT_IN_BUILD", "Failed to load scene: Nowhere. Is it in Build Settings?"},
        {"setPlayerPref", [](Command& c) { c.value = "x"; }, false, "MISSING_PARAM", "setPlayerPref requires 'key'"},
        {"getPlayerPref", [](Command&) {}, false, "MISSING_PARAM", "getPlayerPref requires 'key'"},
        {"getPlayerPref", [](Command& c) { c.key = "Absent"; }, false, "KEY_NOT_FOUND", "PlayerPref key not found: Absent"},
        {"setTimeScale", [](Command& c) { c.floatValue = -1; }, false, "INVALID_PARAM", "Time scale cannot be negative: -1"},
        {"setTimeScale", [](Command& c) { c.floatValue = 1e30f; }, false, "INVALID_PARAM", "Time scale must be at most 100: 1E+30"},
        {"setTimeScale", [](Command& c) { c.floatValue = std::nanf(""); }, false, "INVALID_PARAM", "Time scale must be at most 100: NaN"},
        {"setTimeScale", [](Command& c) { c.floatValue = 100; }, true, "", ""},
        {"setTimeScale", [](Command& c) { c.floatValue = 0; }, true, "", ""},
    };
    engine::LogCapture log;
    for (const Case& k : cases) {
        Command c = command(k.label);
        k.setUp(c);
        send(c);
        std::optional<CommandResponse> r = take();
        ASSERT_TRUE(r) << k.label << ": one answer at once";
        EXPECT_EQ(r->success, k.success) << k.label;
        EXPECT_EQ(r->errorCode, k.code) << k.label;
        EXPECT_EQ(r->errorMessage, k.message) << k.label;
        EXPECT_EQ(r->error, k.message) << k.label;
        EXPECT_EQ(r->action, k.label);
        EXPECT_EQ(r->requestId, "r-" + k.label);
        if (!k.success) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Command failed: " + k.message)) << k.label;
        }
    }
}

TEST_F(CommandExecutorTest, InputThatReachesNothingIsNeverAnsweredAsSuccess) {
    // No event system and no camera: a drawn object and a room object take
    // no input, and there is nothing to hold or release.
    tagged("Lamp");
    engine::GameObject* box = tagged("Box");
    box->addComponent<engine::BoxCollider2D>();
    registerAdapter(); // readiness only, no input replay
    const std::vector<std::pair<Command, std::string>> cases = {
        {command("tap", "lamp"), "NO_INPUT_METHOD"},   {command("tap", "box"), "NOTHING_HIT"},
        {command("press", "box"), "NOTHING_HIT"},      {command("hold"), "NO_INPUT_METHOD"},
        {command("release", "lamp"), "NO_INPUT_METHOD"}, {command("swipe", "lamp"), "NO_EVENT_SYSTEM"},
        {command("drag", "lamp"), "NO_EVENT_SYSTEM"},  {command("drag", "box"), "NOTHING_HIT"},
    };
    for (const auto& [c, code] : cases) {
        send(c);
        realSeconds(1);
        ASSERT_EQ(answers.size(), 1u) << c.action << " " << c.objectId;
        EXPECT_FALSE(answers.front().success) << c.action << " " << c.objectId;
        EXPECT_EQ(answers.front().errorCode, code) << c.action << " " << c.objectId;
        answers.clear();
    }
}

TEST_F(CommandExecutorTest, GetCurrentSceneAndSetTimeScaleAnswerTheirValues) {
    world().setActiveScene(world().createScene("Hall"));
    send(command("getCurrentScene"));
    EXPECT_EQ(take()->data, "Hall");

    Command half = command("setTimeScale");
    half.floatValue = 0.25f;
    send(half);
    EXPECT_EQ(take()->data, "0.25");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    engine::Time::setTimeScale(1);
}

TEST_F(CommandExecutorTest, WaitForObjectWaitsForTheTaggedObjectOrTimesOutNamingTheSeconds) {
    Command wait = command("waitForObject", "late-lamp");
    send(wait); // timeout 0: 5 s
    seconds(2);
    EXPECT_TRUE(answers.empty());
    tagged("Late Lamp");
    frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().success);
    answers.clear();

    send(command("waitForObject", "ghost"));
    double waited = runUntilAnswered(6);
    EXPECT_NEAR(waited, 5.0, 0.05);
    auto r = take();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->errorCode, "TIMEOUT");
    EXPECT_EQ(r->errorMessage, "Timeout waiting for object: ghost (waited 5s)");

    // An object found in the frame of the command is answered at once.
    send(command("waitForObject", "late-lamp"));
    EXPECT_TRUE(take()->success);
}

// A wait counts the game's unscaled frame time: the time scale does not
// stretch it, and one of 0 ms or less is answered at once.
TEST_F(CommandExecutorTest, WaitIsAnsweredAfterItsMillisecondsOfGameTime) {
    const struct {
        int timeout;
        float timeScale;
        double answeredAfter;
    } cases[] = {{1500, 1, 1.5}, {250, 0, 0.25}, {250, 3, 0.25}, {0, 1, 0}, {-40, 1, 0}};
    for (const auto& c : cases) {
        engine::Time::setTimeScale(c.timeScale);
        Command wait = command("wait");
        wait.timeout = c.timeout;
        send(wait);
        EXPECT_EQ(answers.empty(), c.answeredAfter > 0) << c.timeout;
        EXPECT_NEAR(runUntilAnswered(3), c.answeredAfter, 0.02) << c.timeout;
        auto r = take();
        ASSERT_TRUE(r) << c.timeout;
        EXPECT_TRUE(r->success) << c.timeout;
        EXPECT_EQ(r->requestId, "r-wait");
    }
    engine::Time::setTimeScale(1);
}

TEST_F(CommandExecutorTest, WaitConditionsNeedAReadinessAdapterAndHonourTheMinimumWait) {
    // Without an adapter the condition is ignored and the object waited for.
    tagged("Lamp");
    Command ignored = command("waitForObject", "lamp");
    ignored.waitCondition = "never";
    send(ignored);
    EXPECT_TRUE(take()->success);

    auto adapter = registerAdapter();
    adapter->metConditions = {"idle"};
    Command minWait = command("waitForObject");
    minWait.waitCondition = "idle";
    minWait.minWaitMs = 1500;
    send(minWait);
    EXPECT_NEAR(runUntilAnswered(3), 1.5, 0.05);
    EXPECT_TRUE(take()->success);

    minWait.timeout = 1000;
    send(minWait);
    EXPECT_NEAR(runUntilAnswered(3), 1.0, 0.05);
    EXPECT_EQ(take()->errorMessage, "Condition 'idle' met but minWait of 1.50s not reached within timeout 1s");

    Command unmet = command("waitForObject");
    unmet.waitCondition = "doorOpen";
    unmet.timeout = 500;
    send(unmet);
    runUntilAnswered(1);
    EXPECT_EQ(take()->errorMessage, "Condition 'doorOpen' not met after 0.5s");
}

TEST_F(CommandExecutorTest, ReadinessWaitsTimeOutWithAWarningAndTheSettleAnswersAfterTwoFrames) {
    auto adapter = registerAdapter();
    adapter->ready = false;
    engine::LogCapture log;
    bool ended = false;
    auto waitThenMark = [&]() -> engine::Routine {
        co_await executor->WaitForReady(game::testing::CorvaneCommandExecutor::ResolveReadyTimeoutSec(0), "pre-tap");
        ended = true;
    };
    executor->startRoutine(waitThenMark());
    seconds(2.9);
    EXPECT_FALSE(ended);
    seconds(0.2);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "pre-tap WaitForReady timed out after 3.0s (blocking: loading panel)"));
    EXPECT_FLOAT_EQ(game::testing::CorvaneCommandExecutor::ResolveReadyTimeoutSec(250), 0.25f);

    adapter->ready = true;
    executor->startRoutine(executor->SendSuccessAfterSettle(command("tap"), nullptr));
    frames(1);
    EXPECT_TRUE(answers.empty());
    frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().success);
}

TEST_F(CommandExecutorTest, AssertVisibleGoesByTheScreenPointWithTheBoundsIncluded) {
    engine::Screen::setSize(1280, 720);
    engine::GameObject* canvas = world().createObject("Hud");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>();
    engine::GameObject* badge = world().createObject("Badge", canvas);
    auto* rect = badge->addComponent<engine::RectTransform>();
    badge->addComponent<engine::UiImage>();
    tagger->scanAndTagAll();
    ASSERT_NE(game::testing::CorvaneIdRegistry::findById("badge"), nullptr);

    const std::vector<std::pair<engine::Vec2, std::string>> points = {
        {{640, -360}, ""}, {{-641, -350}, "Object 'badge' is active but off-screen at (-1, 10)"}, {{0, 0}, ""}};
    for (const auto& [offset, message] : points) {
        rect->anchoredPosition = offset;
        engine::Vec2 p = game::testing::ScreenPosition::of(*badge);
        send(command("assertVisible", "badge"));
        auto r = take();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->success, message.empty()) << p.x << ", " << p.y;
        EXPECT_EQ(r->errorMessage, message);
        if (!message.empty()) {
            EXPECT_EQ(r->errorCode, "OFF_SCREEN");
        }
    }
}

// A corner button's pivot lies on its edge, where a raycast misses it: a
// driver's pointer goes to the middle of its rect instead.
TEST_F(CommandExecutorTest, ADriversTouchLandsInsideAUiElementWhosePivotIsOnItsEdge) {
    engine::Screen::setSize(1280, 720);
    engine::GameObject* canvas = world().createObject("Hud");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>();
    engine::GameObject* button = world().createObject("CornerButton", canvas);
    auto* rect = button->addComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->anchoredPosition = {-20, -20};
    rect->sizeDelta = {100, 50};
    const engine::Vec2 pivot = game::testing::ScreenPosition::of(*button);
    const engine::Vec2 touch = game::testing::ScreenPosition::touchPoint(*button);
    EXPECT_FLOAT_EQ(pivot.x, 1260);
    EXPECT_FLOAT_EQ(pivot.y, 700);
    EXPECT_FLOAT_EQ(touch.x, 1210);
    EXPECT_FLOAT_EQ(touch.y, 675);
    EXPECT_TRUE(rect->containsScreenPoint(touch));

    // Room objects keep their projected position.
    engine::GameObject* thing = world().createObject("Thing");
    const engine::Vec2 a = game::testing::ScreenPosition::of(*thing), b = game::testing::ScreenPosition::touchPoint(*thing);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

TEST_F(CommandExecutorTest, AnExecutorWithoutAServerHandlesNothing) {
    engine::LogCapture log;
    auto* alone = world().createObject("Alone")->addComponent<game::testing::CorvaneCommandExecutor>();
    EXPECT_FALSE(alone->enabled());
    EXPECT_TRUE(alone->actions().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "needs a CorvaneServer on the same object"));
}
