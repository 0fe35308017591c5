// The executor behind a listening server: answers travel back to the client
// that asked, and getObjectTree's tree reaches every client before the answer.
#include "../TestingFixture.h"
#include "../server/RawClient.h"

#include "game/testing/protocol/MessageFraming.h"

#include <gtest/gtest.h>

using game_testing_test::RawClient;
using testing_test::TestingFixture;

namespace {

// Runs the executor behind a real listening server and talks to it through raw clients, so
// messages are checked as they arrive on the wire. SetUp turns the fixture's executor towards its
// server before listening begins. Each client a test opens has already read its greeting, so the
// test's first read gets the first message after that.
class ExecutorOverTheWireTest : public TestingFixture {
protected:
    void SetUp() override {
        TestingFixture::SetUp();
        executor->setResponder({}); // through the server
        server = executor->server();
        // Port 0 lets the system pick a free port; clients ask listeningPort() for the real one.
        server->port = 0;
        server->StartServer();
        ASSERT_TRUE(server->IsRunning()) << server->lastError();
    }
    std::unique_ptr<RawClient> client() {
        // The callback runs one game frame, and the test body calls frames() nowhere else: the
        // game moves on only from inside the client's own calls.
        auto c = std::make_unique<RawClient>(static_cast<uint16_t>(server->listeningPort()), [this] { frames(1); });
        auto first = c->readMessage();
        EXPECT_TRUE(first && (*first)["type"] == "capabilities");
        return c;
    }
    game::testing::CorvaneServer* server = nullptr;
};

} // namespace

TEST_F(ExecutorOverTheWireTest, TheTreeReachesEveryClientBeforeTheAnswer) {
    tagged("Lamp");
    auto asker = client();
    auto watcher = client();
    asker->sendFrame(R"({"type": "command", "action": "getObjectTree", "requestId": "t1"})");

    auto tree = asker->readMessage();
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["type"], "objectTree");
    ASSERT_EQ((*tree)["objects"].size(), 1u);
    EXPECT_EQ((*tree)["objects"][0]["id"], "lamp");
    EXPECT_EQ((*tree)["objects"][0]["objectRole"], "Renderer");
    auto answer = asker->readMessage();
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["type"], "response");
    EXPECT_EQ((*answer)["requestId"], "t1");
    EXPECT_EQ((*answer)["success"], true);
    EXPECT_EQ((*answer)["data"], "Object tree broadcast");

    auto seen = watcher->readMessage();
    ASSERT_TRUE(seen);
    EXPECT_EQ((*seen)["type"], "objectTree");

    // A wait answers later, and only its asker.
    watcher->sendFrame(R"({"type": "command", "action": "waitForObject", "objectId": "ghost", "timeout": 200, "requestId": "w1"})");
    // Nothing was read here between the tree and this message, so an answer "t1" sent to the
    // watcher as well would turn up now and fail the check.
    auto timedOut = watcher->readMessage();
    ASSERT_TRUE(timedOut);
    EXPECT_EQ((*timedOut)["errorCode"], "TIMEOUT");
    EXPECT_EQ((*timedOut)["requestId"], "w1");
    EXPECT_EQ((*timedOut)["errorMessage"], "Timeout waiting for object: ghost (waited 0.2s)");
}
