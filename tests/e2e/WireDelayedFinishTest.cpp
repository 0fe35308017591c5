// Room A1 ends through the delayed finish: from the door's last tap until
// the tutorial's end shows, a blocker covers the screen, so a press on the
// room opens nothing, and the level is stored Completed only when the wait
// is over. Played over the test protocol as a driver plays it.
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
const std::string kA1State = "LevelStateRoomARoom A1";

bool visible(driver::CorvaneTestClient& client, const std::string& id) {
    return e2e::errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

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

    client->Tap("door");
    ASSERT_NO_THROW(client->WaitForObject(kBlocker, 3000)) << "the delayed finish shows no blocker";
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Active") << "the level ends only when the wait is over";
    // The blocker takes the press: the drawer's close-up does not open.
    client->Tap("drawer");
    bool closeUpOpened = false;
    while (visible(*client, kBlocker) && !closeUpOpened) {
        closeUpOpened = visible(*client, "close-zoom-zone");
        client->Wait(50);
    }
    EXPECT_FALSE(closeUpOpened) << "a press went through the blocker";

    ASSERT_NO_THROW(client->WaitForObject(e2e::kA1Continue, 5000)) << "the room did not finish";
    EXPECT_NO_THROW(client->AssertNotVisible(kBlocker)) << "the blocker goes as the tutorial's end shows";
    EXPECT_NO_THROW(client->AssertNotVisible("close-zoom-zone"));
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Completed");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
