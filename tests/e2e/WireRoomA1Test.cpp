// Room A1 played from the first screen to Room A2 over the test protocol, by
// test ids only, as an outside driver plays it: the headless game with the
// test server on a free loopback port, a fresh data folder and the shipped
// device profile, whose rooms are all on the device (no download wall). The
// injected-touch play-through (PlayThroughTest) tests the game; this one the
// wire.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireRoomA1Play.h"
#include "WireRoomPlay.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

const std::string& kContinue = e2e::kA1Continue;

TEST(WireRoomA1, ADriverPlaysRoomA1ToRoomA2ByTestIdsAndReadsTheStoredLevelStates) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    for (const char* id : {"door", "drawer", "painting", "lamp"}) ASSERT_NO_THROW(client->WaitForObject(id, 20000)) << id;
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Active");
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));

    ASSERT_NO_THROW(client->WaitForObject(kContinue, 5000)) << "the room did not finish";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");
    client->Wait(500);
    client->Tap(kContinue);

    // Room A2 replaces Room A1 under the game screen, its objects there.
    bool left = false;
    for (int i = 0; i < 100 && !left; ++i) {
        left = e2e::errorCodeOf([&] { client->AssertNotVisible("drawer"); }) == "<no error>";
        if (!left) client->Wait(100);
    }
    EXPECT_TRUE(left) << "Room A1 is still there";
    EXPECT_NO_THROW(client->AssertNotVisible(kContinue));
    EXPECT_NO_THROW(client->WaitForObject("home-button", 5000)) << "the game screen is not shown";
    EXPECT_NO_THROW(client->WaitForObject(e2e::idOf("Container"), 20000)) << "Room A2's objects are not there";
    for (const char* id : {"WallDownloadButton", "LevelFailedOkButton"}) EXPECT_NO_THROW(client->AssertNotVisible(id)) << id;
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
