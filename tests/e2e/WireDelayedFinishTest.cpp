// Room A1 ends through the delayed finish: from the door's last tap until
// the tutorial's end shows, a blocker covers the screen and the input is
// off, and the level is stored Completed only when the wait is over; the
// close-up's close button, faded out meanwhile, draws whole again in the
// next room's close-up.
// Played over the test protocol as a driver plays it.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "RoomWalkthrough.h"
#include "WireOnboarding.h"
#include "WireRoomA1Play.h"
#include "players/PlayerSupport.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Played up to the first close-up's close, where the close button shows whole.
    const auto firstClose = std::find_if(a1.steps.begin(), a1.steps.end(), [](const e2e::WalkthroughStep& s) {
        return s.object.find(kCloseButton) != std::string::npos;
    });
    ASSERT_NE(firstClose, a1.steps.end()) << "the walkthrough closes no close-up";
    e2e::Walkthrough opening = a1;
    opening.steps.assign(a1.steps.begin(), firstClose);
    a1.steps.erase(a1.steps.begin(), firstClose);
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(*client, opening));
    const float shownAlpha = client->GetObjectInfo(kCloseButton).alpha;
    EXPECT_GT(shownAlpha, 0.0f) << "the close button is faded out while the room is played";
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(*client, a1));
    EXPECT_NO_THROW(client->AssertNotVisible(kBlocker)) << "no blocker while the room is played";

    // The door's tap answers as soon as it is made: a plain tap would wait
    // for the input to come back, after the finish.
    game::testing::Command door = client->CreateCommand("tap", "door");
    door.postActionTimeoutMs = 1;
    ASSERT_NO_THROW(client->SendAndWait(door));
    ASSERT_NO_THROW(client->WaitForObject(kBlocker, 2000)) << "the delayed finish shows no blocker";
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Active") << "the level ends only when the wait is over";
    EXPECT_EQ(e2e::errorCodeOf([&] { client->WaitForCondition("inputEnabled", 200); }), "TIMEOUT")
        << "the input stays off while the blocker shows";
    // The close button is hidden here (no close-up is open), and the tree lists no hidden object.
    EXPECT_NO_THROW(client->AssertNotVisible(kCloseButton));

    ASSERT_NO_THROW(client->WaitForObject(e2e::kA1Continue, 5000)) << "the room did not finish";
    EXPECT_NO_THROW(client->AssertNotVisible(kBlocker)) << "the blocker goes as the tutorial's end shows";
    EXPECT_EQ(client->GetPlayerPref(kA1State), "Completed");

    // The fade ends with the wait: the next close-up's close button draws whole.
    client->Wait(500);
    client->Tap(e2e::kA1Continue);
    ASSERT_NO_THROW(client->WaitForObject(e2e::idOf("Container"), 20000)) << "Room A2 did not come";
    bool opened = false; // the room takes taps once its loading panel has lifted
    for (int i = 0; i < 20 && !opened; ++i) {
        e2e::settle(*client);
        client->Tap(e2e::idOf("Container"));
        opened = e2e::errorCodeOf([&] { client->WaitForObject(kCloseButton, 1000); }) == "<no error>";
    }
    ASSERT_TRUE(opened) << "Room A2's container did not open";
    EXPECT_EQ(client->GetObjectInfo(kCloseButton).alpha, shownAlpha) << "the close button stays faded after the finish";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
