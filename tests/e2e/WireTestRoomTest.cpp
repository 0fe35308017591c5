// The test room played to its end over the test protocol by test ids: the
// driver opens it with SpawnLevelByID (it is no room of the play order),
// opens the slot keypad, takes the lantern's two pieces from both scenes,
// switches scenes through the two-scene operations and the switch itself,
// rings the bell counter, skips the switch-places tiles, and uses the lantern
// the two pieces craft into. The room's finish stores its own state and
// leaves the played rooms' states as they were.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kCloseButton = "close-zoom-zone";
const std::string kBarLantern = "game-canvas/lantern-clone";
const std::string kBarLitLantern = "game-canvas/lit-lantern-clone";
const std::string kRoomState = "LevelStateRoomATest Room";

class WireTestRoom : public ::testing::Test {
protected:
    std::string call(const std::string& method, const std::string& argument = {}) {
        return argument.empty() ? client->CallMethod("TestGameAdapter", method)
                                : client->CallMethod("TestGameAdapter", method, {argument});
    }
    void tapAll(std::initializer_list<const char*> ids, int pauseMs) {
        for (const char* id : ids) {
            EXPECT_NO_THROW(client->Tap(id)) << id;
            client->Wait(pauseMs);
        }
    }
    // Opens a close-up by its trigger and waits for `inside` in it.
    void openCloseUp(const std::string& trigger, const std::string& inside) {
        client->Tap(trigger);
        ASSERT_NO_THROW(client->WaitForObject(kCloseButton, 4000)) << trigger << ": the close-up did not open";
        ASSERT_NO_THROW(client->WaitForObject(inside, 4000)) << trigger << ": " << inside << " is not in it";
        client->Wait(500);
    }
    void closeCloseUp() {
        call("CloseZoomZone");
        client->Wait(600);
        ASSERT_NO_THROW(client->AssertNotVisible(kCloseButton)) << "the close-up did not close";
    }

    std::unique_ptr<driver::CorvaneTestClient> client;
};

TEST_F(WireTestRoom, ADriverPlaysEveryMechanicOfTheTestRoomToItsFinish) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "Room A1 did not start";
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    EXPECT_EQ(call("IsMultiSceneActive"), "false") << "Room A1 has one scene";
    call("SpawnLevelByID", "Test Room");
    ASSERT_NO_THROW(client->WaitForObject("keypad-slot-a", 20000)) << "the test room did not load";
    client->Wait(1500); // the loading panel lifts
    EXPECT_EQ(call("IsMultiSceneActive"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "BellsTrigger"), "false");

    // Scene 1: the keypad's code is "21"; the first piece of the lantern.
    EXPECT_NO_THROW(client->AssertNotVisible("keypad-open"));
    tapAll({"keypad-slot-a", "keypad-slot-a", "keypad-slot-b"}, 400);
    ASSERT_NO_THROW(client->WaitForObject("keypad-open", 4000)) << "the keypad did not open";
    client->Tap("lantern-glass");
    ASSERT_NO_THROW(client->WaitForObject(kBarLantern, 4000)) << "the lantern did not show in the bar";
    client->Wait(1500); // the flight ends

    // Scene 2, by the switch operation.
    EXPECT_EQ(call("SwitchSceneForObject", "Keypad"), "false") << "the keypad is on the scene shown";
    EXPECT_EQ(call("SwitchSceneForObject", "BellsTrigger"), "true");
    client->Wait(1000); // the scenes slide
    EXPECT_EQ(call("IsObjectOnCurrentScene", "BellsTrigger"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "false");

    openCloseUp("bells-trigger", "bell-a");
    tapAll({"bell-a", "bell-a", "bell-b"}, 300);
    ASSERT_NO_THROW(client->WaitForObject("bells-done-mark", 4000)) << "the bells did not finish";
    EXPECT_NO_THROW(client->WaitForObject("relay-lamp", 4000)) << "the relay did not hear the keypad and the bells";
    closeCloseUp();

    openCloseUp("tiles-trigger", "tile-a");
    EXPECT_EQ(call("SkipMinigame"), "true");
    ASSERT_NO_THROW(client->WaitForObject("tiles-done-mark", 4000)) << "a skip did not finish the tiles";
    closeCloseUp();

    // The second piece completes the lantern, which crafts into the lit one.
    client->Tap("lantern-base");
    ASSERT_NO_THROW(client->WaitForObject(kBarLitLantern, 5000)) << "the lantern was not crafted";
    client->Wait(1500);
    EXPECT_NO_THROW(client->AssertNotVisible(kBarLantern)) << "the crafted lantern stays in the bar";

    // Back to scene 1 by the switch itself.
    client->Tap("switch-scene");
    client->Wait(1000);
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "true");

    client->Tap(kBarLitLantern);
    std::string state;
    for (int i = 0; i < 60 && state != "Completed"; ++i) {
        client->Wait(100);
        if (e2e::errorCodeOf([&] { state = client->GetPlayerPref(kRoomState); }) != "<no error>") state.clear();
    }
    EXPECT_EQ(state, "Completed") << "the room did not finish";
    for (int i = 0; i < 30 && call("IsLevelComplete") != "true"; ++i) client->Wait(100);
    EXPECT_EQ(call("IsLevelComplete"), "true") << "no level-done dialog";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Active") << "the test room moved the play order";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
