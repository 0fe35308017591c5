// The game's --test-server option: the port it listens on is printed, a
// driver gets the capability report, and without the option nothing listens.
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kListening = "test server listening on 127.0.0.1:";

TEST(TestServerOption, TheHeadlessGamePrintsItsPortAndServesADriver) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    ASSERT_TRUE(game.started());
    // The shorter text is awaited so that a line naming another address still arrives here and is
    // shown by the check below.
    const std::string line = game.waitForLine("test server listening on ", 60);
    // This has to be an ASSERT: on a line shorter than kListening, an empty one included, the
    // substr below would throw.
    ASSERT_EQ(line.rfind(kListening, 0), 0u) << line;
    const int port = std::stoi(line.substr(kListening.size()));
    ASSERT_GT(port, 0);

    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    const game::testing::CapabilityReport report = client->Capabilities(30);
    EXPECT_EQ(report.pluginVersion, "0.1.0");
    EXPECT_EQ(report.supportedActions.size(), 22u);
    EXPECT_FALSE(report.activeScene.empty());
    EXPECT_NO_THROW(client->GetObjectTree(30));
    // The driver disconnects first, so the exit code is that of a game with no client attached.
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

TEST(TestServerOption, BadPortsAndOtherInterfacesWithoutATokenAreRefused) {
    TempDir data;
    // 70000 is above 65535, the highest TCP port, and "port" is no number; both end with exit code
    // 2, while the refused address below ends with 1.
    EXPECT_EQ(runProcess(kGame, {"--headless", "--frames", "1", "--test-server=70000"}).exitCode, 2);
    EXPECT_EQ(runProcess(kGame, {"--headless", "--frames", "1", "--test-server=port"}).exitCode, 2);
    ProcessResult open = runProcess(kGame, {"--headless", "--frames", "1", "--test-server=0", "--test-server-address",
                                            "0.0.0.0", "--data", data.path(), "--content", kContent});
    EXPECT_EQ(open.exitCode, 1);
    EXPECT_NE(open.output.find("needs a token"), std::string::npos) << open.output;
    // The same game without the server options ends by itself after five frames, and its output
    // must lack even the opening words of the listening line.
    ProcessResult plain = runProcess(kGame, {"--headless", "--frames", "5", "--data", data.path(), "--content", kContent});
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_EQ(plain.output.find("test server"), std::string::npos) << plain.output;
}

} // namespace
