// Room A1 ends through the delayed finish: from the door's last tap until
// the tutorial's end shows, a blocker covers the screen, the input is off
// and the close-up's close button is faded out, and the level is stored
// Completed only when the wait is over.
// Played over the test protocol as a driver plays it.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "RoomWalkthrough.h"
#include "WireOnboarding.h"
#include "WireRoomA1Play.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kBlocker = "block-game-play";
const std::string kCloseButton = "close-zoom-zone";
const std::string kA1State = "LevelStateRoomARoom A1";

TEST(WireDelayedFinish, TheBlockerCoversRoomA1FromItsLastStepUntilTheTutorialsEnd) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    ASSERT_NO_THROW(client->WaitForObject("door", 20000));
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
    e2e::Walkthrough a1 = e2e::readWalkthrough("A1");
    ASSERT_TRUE(a1.problems.empty()) << a1.problems.front();
    ASSERT_EQ(a1.steps.back().object, "Door") << "the walkthrough ends at the door";
    a1.steps.pop_back();
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(*client, a1));
    EXPECT_NO_THROW(client->AssertNotVisible(kBlocker)) << "no blocker while the room is played";
    EXPECT_EQ(client->GetObjectInfo(kCloseButton).alpha, 1.0f) << "the close button shows while the room is played";

    // The door's tap answers as soon as it is made: a plain tap would wait
    // for the input to come back, after the finish.
    game::testing::Command door = client->CreateCommand("tap", "door");
    door.postActionTimeoutMs = 1;
    ASSERT_NO_THROW(client->SendAndWait(door));
    ASSERT_NO_THROW(client->WaitForObject(kBlocker, 2000)) << "the delayed finish shows no blocker";
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Active") << "the level ends only when the wait is over";
    EXPECT_EQ(e2e::errorCodeOf([&] { client->WaitForCondition("inputEnabled", 200); }), "TIMEOUT")
        << "the input stays off while the blocker shows";
    EXPECT_EQ(client->GetObjectInfo(kCloseButton).alpha, 0.0f) << "the close button is not faded out while the finish waits";

    ASSERT_NO_THROW(client->WaitForObject(e2e::kA1Continue, 5000)) << "the room did not finish";
    EXPECT_NO_THROW(client->AssertNotVisible(kBlocker)) << "the blocker goes as the tutorial's end shows";
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Completed");
    EXPECT_EQ(client->GetObjectInfo(kCloseButton).alpha, 1.0f) << "the close button does not come back after the finish";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
