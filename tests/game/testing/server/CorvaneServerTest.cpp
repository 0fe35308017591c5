// The test server at the byte level, over loopback: framing limits, split
// segments, the capability report first, answers per client, broadcasts,
// bad messages, a client that never reads, the token rule and restarts; and
// a client's flood, counted in frames: another client is served in the
// next frame, and the flooder's unread output stays bounded.
#include "RawClient.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/TcpListener.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/InputEvent.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/server/CorvaneServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace game_testing_test {
namespace {

using game::testing::ClientConnection;
using game::testing::Command;
using game::testing::CommandResponse;
using game::testing::CorvaneServer;
using game::testing::ObjectInfo;
using game::testing::ProtocolValue;

// Real time, without frames: for what other threads do.
template <class Pred>
bool waitUntil(Pred done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Writes `count` frames from its own thread as fast as the socket takes
// them, reading nothing.
class Flood {
public:
    Flood(RawClient& client, int count, std::function<std::string(int)> message) : client_(client) {
        thread_ = std::thread([this, count, message = std::move(message)] {
            for (int i = 0; i < count && !stop_.load(); ++i) client_.sendFrame(message(i));
        });
    }
    ~Flood() {
        stop_.store(true);
        client_.shutdown(); // a blocked send returns
        thread_.join();
    }

private:
    RawClient& client_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class CorvaneServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.setFixedFrameStep(1 / 60.0f);
        engine::World& world = loop.world();
        world.setActiveScene(world.createScene("Room A1"));
        server = world.createObject("TestServer")->addComponent<CorvaneServer>();
        server->port = 0;
        server->setObjectTreeSource([this] { return tree; });
        server->OnCommandReceived.add([this](const Command& c, const std::shared_ptr<ClientConnection>& from) {
            received.push_back(c);
            if (answering) server->SendResponse(from, CommandResponse::ok(c, "echo " + c.requestId));
        });
    }
    void start() {
        server->StartServer();
        ASSERT_TRUE(server->IsRunning()) << server->lastError();
    }
    std::unique_ptr<RawClient> client() {
        auto c = std::make_unique<RawClient>(static_cast<uint16_t>(server->listeningPort()), [this] { frame(); });
        EXPECT_TRUE(c->connected());
        return c;
    }
    // A client past its capability report.
    std::unique_ptr<RawClient> readyClient() {
        auto c = client();
        auto first = c->readMessage();
        EXPECT_TRUE(first && (*first)["type"] == "capabilities");
        return c;
    }
    void frame() { loop.frame(); }
    template <class Pred>
    bool pumpUntil(Pred done, double seconds = 5.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::string command(const std::string& requestId, const std::string& padding = {}) {
        Command c;
        c.action = "getCurrentScene";
        c.requestId = requestId;
        c.value = padding;
        return c.toText();
    }

    engine::FakeClock clock;
    engine::FrameLoop loop{&clock, 1};
    CorvaneServer* server = nullptr;
    std::vector<ObjectInfo> tree;
    std::vector<Command> received;
    bool answering = true;
};

TEST_F(CorvaneServerTest, TheCapabilityReportComesFirstAndOnEveryAsk) {
    server->setAdapterNamesSource([] { return std::vector<std::string>{"Deskbound"}; });
    start();
    auto c = client();
    c->sendFrame(command("req_1"));
    auto first = c->readMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["type"], "capabilities");
    EXPECT_EQ((*first)["activeScene"], "Room A1");
    EXPECT_EQ((*first)["supportedActions"].size(), 22u);
    EXPECT_EQ((*first)["registeredAdapters"], ProtocolValue::array({"Deskbound"}));
    auto second = c->readMessage();
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["type"], "response");
    EXPECT_EQ((*second)["requestId"], "req_1");

    c->sendFrame(R"({"type":"query","action":"getCapabilities"})");
    auto again = c->readMessage();
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["type"], "capabilities");
}

TEST_F(CorvaneServerTest, FrameLengthsOutsideOneToOneMebibyteCloseTheConnection) {
    start();
    for (uint32_t length : {0u, 1048577u, 0x80000000u}) {
        engine::LogCapture log;
        auto c = readyClient();
        c->sendLength(length);
        EXPECT_TRUE(c->closedByServer()) << length;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Invalid message length: ")) << length;
        EXPECT_TRUE(pumpUntil([&] { return server->ClientCount() == 0; })) << length;
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(CorvaneServerTest, AFrameOfExactlyOneMebibyteIsRead) {
    start();
    auto c = readyClient();
    const std::string empty = command("req_big");
    const std::string full = command("req_big", std::string(1048576 - empty.size(), 'x'));
    ASSERT_EQ(full.size(), 1048576u);
    c->sendFrame(full);
    auto answer = c->readMessage(20.0);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["requestId"], "req_big");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].value.size(), 1048576 - empty.size());
}

TEST_F(CorvaneServerTest, AFrameDeliveredAByteAtATimeIsReadWhole) {
    start();
    auto c = readyClient();
    const std::string bytes = game::testing::MessageFraming::frame(command("req_split"));
    for (char b : bytes) {
        c->sendBytes(std::string(1, b));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        frame();
    }
    auto answer = c->readMessage();
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["data"], "echo req_split");
}

TEST_F(CorvaneServerTest, TwoClientsEachGetTheAnswersToTheirOwnRequests) {
    start();
    auto a = readyClient();
    auto b = readyClient();
    a->sendFrame(command("req_1"));
    b->sendFrame(command("req_1"));
    a->sendFrame(command("req_2"));
    b->sendFrame(command("req_7"));
    std::vector<std::string> gotA, gotB;
    for (int i = 0; i < 2; ++i) {
        if (auto m = a->readMessage()) gotA.push_back((*m)["data"]);
        if (auto m = b->readMessage()) gotB.push_back((*m)["data"]);
    }
    EXPECT_EQ(gotA, (std::vector<std::string>{"echo req_1", "echo req_2"}));
    EXPECT_EQ(gotB, (std::vector<std::string>{"echo req_1", "echo req_7"}));
}

TEST_F(CorvaneServerTest, AnObjectTreeQueryReachesEveryClient) {
    ObjectInfo play;
    play.id = "main-menu--play";
    play.name = "Play";
    tree = {play};
    start();
    auto a = readyClient();
    auto b = readyClient();
    a->sendFrame(R"({"type":"query","action":"getObjectTree"})");
    for (RawClient* c : {a.get(), b.get()}) {
        auto m = c->readMessage();
        ASSERT_TRUE(m);
        EXPECT_EQ((*m)["type"], "objectTree");
        ASSERT_EQ((*m)["objects"].size(), 1u);
        EXPECT_EQ((*m)["objects"][0]["id"], "main-menu--play");
    }
}

TEST_F(CorvaneServerTest, UnknownTypesAreLoggedAndMalformedJsonClosesTheConnection) {
    start();
    auto c = readyClient();
    {
        engine::LogCapture log;
        c->sendFrame(R"({"type":"response","action":"tap"})");
        c->sendFrame(R"({"type":"query","action":"somethingElse"})");
        c->sendFrame(command("req_after"));
        auto m = c->readMessage();
        ASSERT_TRUE(m) << "the connection lives on";
        EXPECT_EQ((*m)["requestId"], "req_after");
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Unknown message type: response"));
    }
    engine::LogCapture log;
    c->sendFrame(R"({"type":"command","action":)");
    EXPECT_TRUE(c->closedByServer());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Client read error: "));
    EXPECT_TRUE(pumpUntil([&] { return server->ClientCount() == 0; }));
}

TEST_F(CorvaneServerTest, AnOrderlyCloseMidFrameIsQuietAndAResetIsAWarning) {
    start();
    {
        engine::LogCapture log;
        auto c = readyClient();
        c->sendLength(100);
        c->sendBytes("{\"type\"");
        c->close();
        EXPECT_TRUE(pumpUntil([&] { return server->ClientCount() == 0; }));
        EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "Client read error"));
    }
    engine::LogCapture log;
    auto c = readyClient();
    c->sendLength(100);
    c->reset();
    EXPECT_TRUE(pumpUntil([&] { return server->ClientCount() == 0; }));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Client read error: "));
}

TEST_F(CorvaneServerTest, AClientThatNeverReadsIsDroppedWhileFramesGoOn) {
    server->maxQueuedBytes = 256 * 1024;
    ObjectInfo big;
    big.displayText = std::string(64 * 1024, 'y');
    tree = {big};
    start();
    auto stuck = client(); // never reads
    auto reader = readyClient();
    ASSERT_TRUE(pumpUntil([&] { return server->ClientCount() == 2; }));
    engine::LogCapture log;
    int frames = 0;
    // Socket buffers take a few MiB; the queue cap then drops the client.
    while (server->ClientCount() == 2 && frames < 5000) {
        server->BroadcastObjectTree();
        frame();
        ++frames;
        ASSERT_TRUE(reader->readMessage()) << "the other client keeps up";
    }
    EXPECT_EQ(server->ClientCount(), 1u) << "after " << frames << " frames";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "dropped: the peer stopped reading"));
    reader->sendFrame(command("req_still"));
    bool answered = false;
    for (int i = 0; i < 200 && !answered; ++i)
        if (auto m = reader->readMessage()) answered = (*m)["requestId"] == "req_still";
    EXPECT_TRUE(answered);
}

TEST_F(CorvaneServerTest, WithATokenTheFirstMessageMustCarryIt) {
    server->token = "s3cret";
    start();
    {
        auto c = client();
        c->sendFrame(command("req_1"));
        EXPECT_TRUE(c->closedByServer());
    }
    {
        auto c = client();
        c->sendFrame(R"({"type":"auth","action":"auth","token":"guess"})");
        EXPECT_TRUE(c->closedByServer());
    }
    auto c = client();
    c->sendFrame(R"({"type":"auth","action":"auth","token":"s3cret"})");
    auto first = c->readMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["type"], "capabilities");
    c->sendFrame(command("req_2"));
    auto m = c->readMessage();
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["requestId"], "req_2");
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(CorvaneServerTest, OtherInterfacesNeedAToken) {
    server->bindAddress = "0.0.0.0";
    server->StartServer();
    EXPECT_FALSE(server->IsRunning());
    EXPECT_NE(server->lastError().find("needs a token"), std::string::npos);
}

TEST_F(CorvaneServerTest, ABusyPortLeavesTheServerStoppedAndRestartable) {
    auto squatter = std::make_unique<engine::TcpListener>();
    std::string error;
    ASSERT_TRUE(squatter->listen("127.0.0.1", 0, &error)) << error;
    server->port = squatter->port();
    {
        engine::LogCapture log;
        server->StartServer();
        EXPECT_FALSE(server->IsRunning());
        EXPECT_EQ(server->listeningPort(), 0);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Server error: cannot bind"));
    }
    squatter.reset();
    server->StartServer();
    ASSERT_TRUE(server->IsRunning()) << server->lastError();
    EXPECT_EQ(server->listeningPort(), server->port);
    auto c = readyClient();
    c->sendFrame(command("req_1"));
    EXPECT_TRUE(c->readMessage());
}

TEST_F(CorvaneServerTest, StoppingClosesEveryClientAndAStartServesAgain) {
    start();
    auto a = readyClient();
    auto b = readyClient();
    ASSERT_TRUE(pumpUntil([&] { return server->ClientCount() == 2; }));
    server->StopServer();
    EXPECT_FALSE(server->IsRunning());
    EXPECT_EQ(server->ClientCount(), 0u);
    EXPECT_TRUE(a->closedByServer());
    EXPECT_TRUE(b->closedByServer());

    start();
    auto c = readyClient();
    c->sendFrame(command("req_9"));
    auto m = c->readMessage();
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["requestId"], "req_9");
}

TEST_F(CorvaneServerTest, ACommandNothingHandlesIsAFailureAndAnswersToGoneClientsAreSkipped) {
    start();
    server->OnCommandReceived.clear();
    {
        auto c = readyClient();
        c->sendFrame(command("req_lonely"));
        auto m = c->readMessage();
        ASSERT_TRUE(m);
        EXPECT_EQ((*m)["requestId"], "req_lonely");
        EXPECT_EQ((*m)["success"], false);
        EXPECT_EQ((*m)["errorCode"], "NO_EXECUTOR");
    }
    std::shared_ptr<ClientConnection> kept;
    server->OnCommandReceived.add([&](const Command& c, const std::shared_ptr<ClientConnection>& from) {
        received.push_back(c);
        kept = from;
    });
    auto c = readyClient();
    c->sendFrame(command("req_1"));
    ASSERT_TRUE(pumpUntil([&] { return kept != nullptr; }));
    c->close();
    ASSERT_TRUE(pumpUntil([&] { return server->ClientCount() == 0; }));
    engine::LogCapture log;
    server->SendResponse(kept, CommandResponse::ok(received[0]));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Send: Not connected, skipping"));
}

TEST_F(CorvaneServerTest, WhileOneClientFloodsAnotherClientsCommandIsServedInTheNextFrame) {
    start();
    auto flooder = readyClient();
    auto other = readyClient();
    std::shared_ptr<ClientConnection> flooderConnection, otherConnection;
    size_t floodServed = 0;
    server->OnCommandReceived.add([&](const Command& c, const std::shared_ptr<ClientConnection>& from) {
        if (c.requestId.rfind("flood_", 0) == 0) {
            ++floodServed;
            flooderConnection = from;
        } else {
            otherConnection = from;
        }
    });
    other->sendFrame(command("warm_up"));
    ASSERT_TRUE(other->readMessage());
    ASSERT_TRUE(otherConnection);

    constexpr int kFlood = 5000;
    Flood flood(*flooder, kFlood, [](int i) { return command("flood_" + std::to_string(i)); });
    ASSERT_TRUE(pumpUntil([&] { return flooderConnection != nullptr; }));
    const size_t inboxFull = game::testing::ServerSettings{}.inboxMessages;
    const size_t perFrame = static_cast<size_t>(server->messagesPerFrame);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The flooder has as much waiting as its inbox holds, the other client one command.
        ASSERT_TRUE(waitUntil([&] { return flooderConnection->waitingMessages() == inboxFull; }));
        const std::string id = "req_" + std::to_string(round);
        other->sendFrame(command(id));
        ASSERT_TRUE(waitUntil([&] { return otherConnection->waitingMessages() == 1; }));
        const size_t before = received.size();
        const size_t floodBefore = floodServed;
        frame();
        ASSERT_EQ(received.size() - before, perFrame + 1) << "one frame serves the flooder's share and the command";
        EXPECT_EQ(floodServed - floodBefore, perFrame);
        EXPECT_TRUE(std::any_of(received.begin() + static_cast<std::ptrdiff_t>(before), received.end(),
                                [&](const Command& c) { return c.requestId == id; }));
        auto answer = other->readMessage();
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)["requestId"], id);
    }
    EXPECT_LT(floodServed, static_cast<size_t>(kFlood)) << "the flood was still going on";
    server->StopServer();
}

TEST_F(CorvaneServerTest, AFloodingClientThatDoesNotReadIsPausedWithItsUnreadOutputBounded) {
    constexpr size_t kPause = 64 * 1024;
    server->pauseQueuedBytes = static_cast<int>(kPause);
    answering = false;
    const std::string bulk(16 * 1024, 'z');
    std::shared_ptr<ClientConnection> flooderConnection;
    size_t served = 0;
    server->OnCommandReceived.add([&](const Command& c, const std::shared_ptr<ClientConnection>& from) {
        ++served;
        flooderConnection = from;
        server->SendResponse(from, CommandResponse::ok(c, bulk));
    });
    const size_t answerBytes = game::testing::MessageFraming::frame(
                                   CommandResponse::ok(Command{}, bulk).toText()).size() + 64;
    start();
    auto flooder = readyClient();
    engine::LogCapture log;
    constexpr int kFlood = 4000;
    Flood flood(*flooder, kFlood, [](int i) { return command("flood_" + std::to_string(i)); });
    ASSERT_TRUE(pumpUntil([&] { return flooderConnection != nullptr; }));

    // The socket buffers fill first; then its output waits here, up to the
    // pause mark and one answer more, and its messages stop being served.
    const size_t inboxFull = game::testing::ServerSettings{}.inboxMessages;
    size_t peak = 0;
    int stalledFrames = 0;
    // The flooding thread fills the inbox at its own pace: frames run until
    // the pause shows, with a generous limit for a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frames = 0; stalledFrames < 30 && std::chrono::steady_clock::now() < deadline; ++frames) {
        if (stalledFrames == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        const size_t before = served;
        frame();
        const size_t unsent = flooderConnection->unsentBytes();
        peak = std::max(peak, unsent);
        ASSERT_LE(unsent, kPause + answerBytes) << "after " << frames << " frames";
        ASSERT_LE(flooderConnection->waitingMessages(), inboxFull);
        const bool stalled = served == before && flooderConnection->waitingMessages() == inboxFull;
        stalledFrames = stalled ? stalledFrames + 1 : 0;
    }
    ASSERT_EQ(stalledFrames, 30) << "the flooder is paused";
    EXPECT_GT(peak, kPause);
    EXPECT_LT(served, static_cast<size_t>(kFlood));
    EXPECT_TRUE(flooderConnection->IsConnected()) << "paused, not dropped";
    EXPECT_EQ(server->ClientCount(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Client " + std::to_string(flooderConnection->id()) + " paused: "));

    // Once it reads, it is served again.
    const size_t atPause = served;
    while (served < atPause + 50) ASSERT_TRUE(flooder->readMessage());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, " served again"));
    server->StopServer();
}

TEST_F(CorvaneServerTest, TheTreeQueriesOfOneFrameAreAnsweredByOneBroadcastAfterItsCommands) {
    ObjectInfo play;
    play.id = "main-menu--play";
    tree = {play};
    start();
    auto a = readyClient();
    auto b = readyClient();
    std::shared_ptr<ClientConnection> aConnection;
    server->OnCommandReceived.add([&](const Command&, const std::shared_ptr<ClientConnection>& from) { aConnection = from; });
    a->sendFrame(command("req_first"));
    ASSERT_TRUE(a->readMessage());
    ASSERT_TRUE(aConnection);

    for (int i = 0; i < 4; ++i) a->sendFrame(R"({"type":"query","action":"getObjectTree"})");
    a->sendFrame(command("req_same_frame"));
    ASSERT_TRUE(waitUntil([&] { return aConnection->waitingMessages() == 5; }));
    frame();
    a->sendFrame(command("req_next_frame"));
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        auto m = a->readMessage();
        ASSERT_TRUE(m);
        seen.push_back((*m)["type"] == "response" ? (*m)["requestId"].get<std::string>() : (*m)["type"].get<std::string>());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"req_same_frame", "objectTree", "req_next_frame"}));
    auto other = b->readMessage();
    ASSERT_TRUE(other);
    EXPECT_EQ((*other)["type"], "objectTree");
}

TEST_F(CorvaneServerTest, BroadcastsReachAClientOnlyAfterItsCapabilityReport) {
    server->token = "s3cret";
    start();
    auto stranger = client();
    ASSERT_TRUE(pumpUntil([&] { return server->ClientCount() == 1; }));
    server->BroadcastObjectTree();
    server->BroadcastInputEvent(game::testing::InputEvent{});
    stranger->sendFrame(R"({"type":"auth","action":"auth","token":"s3cret"})");
    auto first = stranger->readMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["type"], "capabilities");
    server->BroadcastObjectTree();
    auto next = stranger->readMessage();
    ASSERT_TRUE(next);
    EXPECT_EQ((*next)["type"], "objectTree");
}

} // namespace
} // namespace game_testing_test
