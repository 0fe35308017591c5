// The driver's client against a stand-in server: request ids, answers in
// any order, failures and time-outs raised, late answers dropped, the exact
// response mark, and the fields each typed call sends.
#include "FakeServer.h"

#include "driver/CorvaneTestClient.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/ObjectTreeResponse.h"

#include <gtest/gtest.h>

#include <thread>

namespace driver_test {
namespace {

using driver::CorvaneTestClient;
using driver::CorvaneTestError;
using game::testing::Command;
using game::testing::CommandResponse;
using game::testing::ProtocolJson;

// Text that is not a JSON object becomes an empty object, so a handler gets a Command built from
// no fields rather than an absent value.
Command parseCommand(const std::string& text) {
    return Command::fromJson(ProtocolJson::parseObject(text, nullptr).value_or(game::testing::ProtocolValue::object()));
}

// Answers every command with its request id as data.
void echo(FakeServer& server, const std::string& text) {
    Command c = parseCommand(text);
    // Messages of another type get no answer here.
    if (c.type == "command") server.send(CommandResponse::ok(c, c.requestId).toText());
}

TEST(CorvaneTestClient, ARefusedConnectionNamesHostAndPort) {
    int port = 0;
    {
        // Port 0 lets the system pick a free port. The probe ends with this block, so nothing
        // listens there when Connect tries it.
        engine::TcpListener probe;
        std::string error;
        ASSERT_TRUE(probe.listen("127.0.0.1", 0, &error));
        port = probe.port();
    }
    try {
        CorvaneTestClient::Connect("127.0.0.1", port);
        FAIL() << "connected";
    } catch (const CorvaneTestError& e) {
        // Compares up to "Error: " only; the cause that follows is left open.
        EXPECT_NE(std::string(e.what()).find("Failed to connect to 127.0.0.1:" + std::to_string(port) +
                                             ". Is the game running with CorvaneUTester? Error: "),
                  std::string::npos)
            << e.what();
    }
}

TEST(CorvaneTestClient, RequestsAreNumberedAndEachWaiterGetsItsOwnAnswer) {
    // Declared before the server, whose destructor joins the handler's thread, so the handler
    // cannot use it after it is gone. The other tests keep the same order.
    std::string held;
    // Holds req_1 back until req_2 came, then answers req_2 first.
    FakeServer server([&](FakeServer& s, const std::string& text) {
        Command c = parseCommand(text);
        if (c.requestId == "req_1") {
            held = text;
            return;
        }
        s.send(CommandResponse::ok(c, "for " + c.requestId).toText());
        if (!held.empty()) s.send(CommandResponse::ok(parseCommand(held), "for req_1").toText());
    });
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    // The ids are given out here, so they follow the order of these two lines and not the order of
    // sending.
    Command first = client->CreateCommand("getCurrentScene");
    Command second = client->CreateCommand("getPlayerPref");
    EXPECT_EQ(first.requestId, "req_1");
    EXPECT_EQ(second.requestId, "req_2");
    std::string firstData;
    // Needs its own thread, as SendAndWait blocks and req_1 is answered only once req_2 is sent.
    // The loop below waits for the first recorded frame, so that req_1 reaches the handler first;
    // the other way round it would be held with nothing left to release it.
    std::thread waiter([&] { firstData = client->SendAndWait(first).Data; });
    while (server.frames().empty()) std::this_thread::yield();
    EXPECT_EQ(client->SendAndWait(second).Data, "for req_2");
    waiter.join();
    EXPECT_EQ(firstData, "for req_1");
}

TEST(CorvaneTestClient, AFailedAnswerIsRaisedWithItsCodeAndKeepsItsData) {
    struct Case {
        std::string errorMessage, error, expected;
    };
    // The second case has an empty errorMessage, so the raised text falls back to error: "Command
    // 'tap' failed: fallback".
    for (const Case& k : {Case{"no object 'x'", "no object 'x'", "no object 'x'"}, Case{"", "fallback", "fallback"}}) {
        FakeServer server([&](FakeServer& s, const std::string& text) {
            CommandResponse r = CommandResponse::failure(parseCommand(text), "NOT_FOUND", k.errorMessage);
            r.error = k.error;
            r.data = "partial";
            s.send(r.toText());
        });
        auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
        try {
            client->Tap("x");
            FAIL() << "no error";
        } catch (const CorvaneTestError& e) {
            EXPECT_EQ(std::string(e.what()), "Command 'tap' failed: " + k.expected);
            EXPECT_EQ(e.errorCode(), "NOT_FOUND");
        }
        // The call threw and returned nothing, yet the data of the failed answer can still be
        // read.
        EXPECT_EQ(client->LastResponseData(), "partial");
    }
}

TEST(CorvaneTestClient, ATimedOutRequestsLateAnswerIsDropped) {
    std::string late;
    FakeServer server([&](FakeServer& s, const std::string& text) {
        Command c = parseCommand(text);
        if (late.empty()) {
            // Built from the first request but kept back; being filled, it also tells the handler
            // that the next request is the second.
            late = CommandResponse::ok(c, "stale").toText();
            return; // no answer in time
        }
        s.send(late); // arrives after its waiter gave up
        // The pause lets the client handle the stale answer by itself: were it accepted, the wait
        // would return "stale" before "fresh" is even sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        s.send(CommandResponse::ok(c, "fresh").toText());
    });
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    // Without the grace the limit is the command's own 50 ms, the 0.05s in the message; the
    // default grace would make it 5.05 s.
    client->setGraceMs(0);
    Command c = client->CreateCommand("waitForObject", "late-id");
    c.timeout = 50;
    try {
        client->SendAndWait(c);
        FAIL() << "no time-out";
    } catch (const CorvaneTestError& e) {
        EXPECT_EQ(std::string(e.what()), "Command 'waitForObject' on 'late-id' timed out after 0.05s");
        EXPECT_EQ(e.errorCode(), "TIMEOUT");
    }
    c.timeout = 2000; // the same id again: only the new answer counts
    // Both answers are built from commands with the same id, so the id alone cannot tell the late
    // one from the new one.
    EXPECT_EQ(client->SendAndWait(c).Data, "fresh");
}

TEST(CorvaneTestClient, OnlyTheExactResponseMarkCounts) {
    FakeServer server([](FakeServer& s, const std::string& text) {
        Command c = parseCommand(text);
        std::string spaced = CommandResponse::ok(c, "spaced").toText();
        // 17 is the length of the replaced mark, quotes included. The added space keeps the JSON
        // valid but breaks the exact mark, so the client must pass over this answer although it
        // comes first.
        spaced.replace(spaced.find("\"type\":\"response\""), 17, "\"type\": \"response\"");
        s.send(spaced);
        s.send(CommandResponse::ok(c, "compact").toText());
    });
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    EXPECT_EQ(client->GetCurrentScene(), "compact");
}

TEST(CorvaneTestClient, TimeLimitsFollowTheCommandsTimeout) {
    FakeServer server(echo);
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    // A positive timeout gets 5 seconds on top: 5000 ms gives 10, 15000 ms gives 20. Zero and
    // negative values count as 10 seconds, giving 15. The first pair is spelled out to fix the
    // type of the list's elements.
    for (auto [timeout, limit] : {std::pair{0, 15.0}, {5000, 10.0}, {15000, 20.0}, {-3, 15.0}}) {
        Command c;
        c.timeout = timeout;
        EXPECT_DOUBLE_EQ(client->timeLimitSeconds(c), limit) << timeout;
    }
}

TEST(CorvaneTestClient, TypedCallsSendTheirFields) {
    // The object tree's place is a world place; the swipe asks the game for the screen point.
    game::testing::ObjectTreeResponse tree;
    tree.objects.resize(1);
    tree.objects[0].id = "slider";
    // Differs from the 100,200 that GetScreenPoint answers, so a swipe sent from the tree's place
    // would fail the checks below.
    tree.objects[0].positionX = 3;
    tree.objects[0].positionY = 2;
    FakeServer server([&](FakeServer& s, const std::string& text) {
        // The tree goes out as it stands, with no id copied from the request.
        if (text.find("getObjectTree") != std::string::npos) s.send(tree.toText());
        else if (text.find("GetScreenPoint") != std::string::npos) s.send(CommandResponse::ok(parseCommand(text), "100.0,200.0").toText());
        else echo(s, text);
    });
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    // The handler above sends no report; the 22 actions come from the default CapabilityReport
    // that FakeServer sends on accept.
    EXPECT_EQ(client->Capabilities().supportedActions.size(), 22u);
    client->Swipe("slider", driver::SwipeDirection::Up);
    client->Pinch(400, 300, 2.0f);
    client->WaitForCondition("ready");
    client->SetPlayerPrefInt("coins", 7);
    client->Tap("");
    client->Wait(30); // real time: nothing sent
    client->setWaitsInGameTime(true);
    client->Wait(1200);

    std::vector<Command> sent;
    for (const std::string& f : server.frames()) {
        // Other message types and the GetScreenPoint call are left out, so sent holds the typed
        // calls in order: swipe, pinch, condition, pref, tap, wait.
        if (f.find("\"type\":\"command\"") == std::string::npos) continue;
        Command c = parseCommand(f);
        if (c.action == "callMethod") {
            EXPECT_EQ(c.methodName, "GetScreenPoint");
            ASSERT_EQ(c.methodArgs, std::vector<std::string>{"slider"});
            continue;
        }
        sent.push_back(c);
    }
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].action, "swipe");
    EXPECT_EQ(sent[0].selector.id, "slider");
    EXPECT_FLOAT_EQ(sent[0].positionX, 100);
    EXPECT_FLOAT_EQ(sent[0].positionY, 200);
    EXPECT_FLOAT_EQ(sent[0].endPositionX, 100);
    // Up raises y by the default distance, 200 + 300 = 500, and leaves x alone.
    EXPECT_FLOAT_EQ(sent[0].endPositionY, 500);
    EXPECT_FLOAT_EQ(sent[0].duration, 0.3f);
    ASSERT_EQ(sent[1].gesture.touchPoints.size(), 2u);
    // The two touch points lie 100 to either side of the centre: 400 - 100 and 400 + 100.
    EXPECT_FLOAT_EQ(sent[1].gesture.touchPoints[0].positionX, 300);
    EXPECT_FLOAT_EQ(sent[1].gesture.touchPoints[1].positionX, 500);
    EXPECT_EQ(sent[1].gesture.gestureType, "pinch");
    EXPECT_EQ(sent[2].action, "waitForObject");
    EXPECT_EQ(sent[2].waitCondition, "ready");
    // The call named no timeout, so this is the default of WaitForCondition.
    EXPECT_EQ(sent[2].timeout, 10000);
    EXPECT_EQ(sent[2].objectId, "");
    EXPECT_EQ(sent[3].intValue, 7);
    EXPECT_EQ(sent[3].key, "coins");
    EXPECT_TRUE(sent[4].selector.isEmpty()) << "an empty id attaches no selector";
    EXPECT_EQ(sent[4].selector.index, -1);
    // The GetScreenPoint call takes a number too: with the swipe, pinch, condition and pref, five
    // ids are used before the tap.
    EXPECT_EQ(sent[4].requestId, "req_6");
    EXPECT_EQ(sent[5].action, "wait");
    // Only the wait made after setWaitsInGameTime(true) became a command, with its milliseconds as
    // the timeout.
    EXPECT_EQ(sent[5].timeout, 1200);
}

TEST(CorvaneTestClient, AnObjectsEntryIsFoundInTheTreeWithItsAlpha) {
    game::testing::ObjectTreeResponse tree;
    tree.objects.resize(3);
    // An id also matches behind a double dash, so "close-zoom-zone" finds this entry. "zoom-zone"
    // follows a single dash here and must not.
    tree.objects[0].id = "hud--close-zoom-zone";
    tree.objects[0].alpha = 0.0f;
    tree.objects[1].id = "door";
    tree.objects[2].id = "door-frame--door";
    tree.objects[2].alpha = 0.5f;
    FakeServer server([&](FakeServer& s, const std::string& text) {
        if (text.find("getObjectTree") != std::string::npos) s.send(tree.toText());
        else echo(s, text);
    });
    auto client = CorvaneTestClient::Connect("127.0.0.1", server.port());
    EXPECT_EQ(client->GetObjectInfo("close-zoom-zone").alpha, 0.0f);
    // The alpha shows which entry was found: "door" keeps the default 1.0, while
    // "door-frame--door" has 0.5.
    EXPECT_EQ(client->GetObjectInfo("door").alpha, 1.0f) << "an exact id comes before a dashed suffix";
    try {
        client->GetObjectInfo("zoom-zone");
        ADD_FAILURE() << "an id the tree lacks is found";
    } catch (const driver::CorvaneTestError& e) {
        EXPECT_EQ(e.errorCode(), "NOT_FOUND");
    }
}

TEST(CorvaneTestClient, AServerThatGoesAwayEndsWaitsByTimeOut) {
    // Held by pointer so that the server can be destroyed while the client lives on.
    auto server = std::make_unique<FakeServer>([](FakeServer&, const std::string&) {});
    auto client = CorvaneTestClient::Connect("127.0.0.1", server->port());
    client->setGraceMs(0);
    server.reset();
    Command c = client->CreateCommand("tap", "a");
    // With the grace at 0 this limits the wait to 20 ms.
    c.timeout = 20;
    EXPECT_THROW(client->SendAndWait(c), CorvaneTestError);
    EXPECT_FALSE(client->IsConnected());
}

} // namespace
} // namespace driver_test
