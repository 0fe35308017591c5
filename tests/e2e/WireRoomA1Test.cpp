// Room A1 played from the first screen to Room A2 over the test protocol, by
// test ids only, as an outside driver plays it: the headless game with the
// test server on a free loopback port and a fresh data folder. The
// injected-touch play-through (PlayThroughTest) tests the game; this one the
// wire.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// The bar's items and the tutorial dialog's button, by their test ids.
const std::string kBarKey = "game-canvas/key-clone";
const std::string kBarNote = "game-canvas/note-clone";
const std::string kCloseButton = "close-zoom-zone";
const std::string kContinue = "TutorialDoneContinueButton";

TEST(WireRoomA1, ADriverPlaysRoomA1ToRoomA2ByTestIdsAndReadsTheStoredLevelStates) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    for (const char* id : {"door", "drawer", "painting", "lamp"}) ASSERT_NO_THROW(client->WaitForObject(id, 20000)) << id;
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Active");
    client->Wait(1500); // the loading panel lifts

    client->Tap("door"); // locked: it waits for the drawer and the painting
    client->Tap("drawer"); // the drawer opens into its close-up; its close button shows
    ASSERT_NO_THROW(client->WaitForObject(kCloseButton, 4000)) << "the close-up did not open";
    ASSERT_NO_THROW(client->WaitForObject("key", 4000)) << "the drawer did not open";
    client->Wait(500);
    client->Tap(kCloseButton);
    ASSERT_NO_THROW(client->AssertNotVisible(kCloseButton)) << "the close-up did not close";
    client->Wait(500);
    client->Tap("key");
    ASSERT_NO_THROW(client->WaitForObject(kBarKey, 4000)) << "the key did not reach the bar";
    client->Wait(1500); // the flight ends

    for (int i = 0; i < 3; ++i) {
        client->Tap("painting");
        client->Wait(300);
    }
    ASSERT_NO_THROW(client->WaitForObject("note", 4000)) << "the note did not fall out";
    client->Wait(1000);
    client->Tap("lamp");
    client->Tap("note");
    ASSERT_NO_THROW(client->WaitForObject(kBarNote, 4000)) << "the note did not reach the bar";
    client->Wait(1500);
    client->Tap(kBarNote); // read it

    // The key is dragged out of the bar onto the door.
    game::testing::Command drag = client->CreateCommand("drag", kBarKey);
    drag.endObjectId = "door";
    drag.duration = 0.5f;
    const driver::CommandResult dragged = client->SendAndWait(drag);
    ASSERT_FALSE(dragged.Error) << dragged.ErrorCode << ": " << *dragged.Error;
    client->Wait(500);
    EXPECT_NO_THROW(client->AssertNotVisible(kBarKey)) << "the used key stays in the bar";

    // The dossier in the drawer's close-up: opened and shut by two taps, out
    // again as the back button does, then the door.
    client->Tap("drawer");
    ASSERT_NO_THROW(client->WaitForObject(kCloseButton, 4000)) << "the close-up did not open";
    ASSERT_NO_THROW(client->WaitForObject("dossier", 4000)) << "the dossier is not in the close-up";
    client->Wait(500);
    client->Tap("dossier");
    client->Wait(300);
    client->Tap("dossier");
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client->CallMethod("TestGameAdapter", "CloseZoomZone");
    client->Wait(500);
    ASSERT_NO_THROW(client->AssertNotVisible(kCloseButton)) << "the close-up did not close";
    client->Tap("door");

    ASSERT_NO_THROW(client->WaitForObject(kContinue, 5000)) << "the room did not finish";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");
    client->Wait(500);
    client->Tap(kContinue);

    // Room A2 (a placeholder room without tagged objects) replaces Room A1
    // under the game screen.
    bool left = false;
    for (int i = 0; i < 100 && !left; ++i) {
        left = e2e::errorCodeOf([&] { client->AssertNotVisible("drawer"); }) == "<no error>";
        if (!left) client->Wait(100);
    }
    EXPECT_TRUE(left) << "Room A1 is still there";
    EXPECT_NO_THROW(client->AssertNotVisible(kContinue));
    EXPECT_NO_THROW(client->WaitForObject("home-button", 5000)) << "the game screen is not shown";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
