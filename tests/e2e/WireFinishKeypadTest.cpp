// The test adapter's FinishKeypad over the test protocol: with Room A3's door
// keypad closed it finishes nothing; with its close-up open it enters the
// keypad's code, whose finish completes the keypad's task in the room.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireRoom.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

TEST(WireFinishKeypad, FinishKeypadOpensTheDoorKeypadOnlyWhileItsCloseUpIsOpen) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*client, "Room A3", "chest"));

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "FinishKeypad"), "false") << "no keypad is open";
    client->Tap("door");
    ASSERT_NO_THROW(client->WaitForObject("close-zoom-zone", 4000)) << "the close-up did not open";
    client->Wait(500);
    EXPECT_NO_THROW(client->AssertNotVisible("door-open"));
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "FinishKeypad"), "true");
    EXPECT_NO_THROW(client->WaitForObject("door-open", 4000)) << "the keypad's finish did not complete its task";
    EXPECT_NO_THROW(client->AssertNotVisible("chest-open")) << "only the keypad was finished";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
