// Save slots over the test protocol: a driver finishes Room A1 and Room D3,
// saves the progress to slot 0, and in a later run with the balances gone
// resets the progress and loads the slot through the save-slot list: both
// rooms are Completed again and the balances are those that were saved.
#include "ShopWire.h"
#include "WireRoomA1Play.h"
#include "WireRoomPlay.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kA1 = "LevelStateRoomARoom A1";
const std::string kD3 = "LevelStateRoomDRoom D3";

std::string stateOf(driver::CorvaneTestClient& client, const std::string& key) {
    std::string state = "<none>";
    e2e::errorCodeOf([&] { state = client.GetPlayerPref(key); });
    return state;
}

// Waits up to `seconds` for the stored state of `key` to become `state`.
bool waitForState(driver::CorvaneTestClient& client, const std::string& key, const std::string& state, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (stateOf(client, key) == state) return true;
        client.Wait(100);
    }
    return false;
}

TEST(WireSaveSlots, TwoFinishedRoomsSavedToASlotComeBackAfterAProgressReset) {
    TempDir data;
    nlohmann::json saved;
    {
        GameProcess game(DESKBOUND_GAME_EXE, shop_wire::gameArgs(data.path()));
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "Room A1 did not start";
        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
        ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));
        ASSERT_NO_THROW(client->WaitForObject(e2e::kA1Continue, 5000)) << "Room A1 did not finish";
        client->Wait(500);
        client->Tap(e2e::kA1Continue);
        ASSERT_NO_THROW(client->WaitForObject("home-button", 10000));
        ASSERT_EQ(stateOf(*client, kA1), "Completed");

        const e2e::PlayedRoom d3{"D3", {{"BulbBoard", "Bulbs"}}};
        client->CallMethod("AdapterRegistry", "DiscoverAndRegister");
        // A story dialog still open when the game quits trips a shutdown fault of its own.
        client->CallMethod("TestGameAdapter", "DisableStory");
        client->CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room D3"});
        ASSERT_NO_THROW(client->WaitForObject(e2e::idOf("BulbBoard"), 20000)) << "Room D3 did not load";
        client->Wait(1500);
        ASSERT_NO_FATAL_FAILURE(e2e::playCloseUps(*client, d3));
        client->Wait(1500);

        saved = shop_wire::inventory(*client);
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(client->CallMethod("SaveLoadController", "SaveGameToSlot", {"0"}), "true");
        client->Wait(1500); // the slot list closes for the main menu
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 10000));
        client->Wait(3000); // the next room's load behind the menu ends
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
    ASSERT_TRUE(fs::exists(fs::path(data.path()) / "playerInfo0.dat"));
    const ProcessResult check = runProcess(kTool, {"save", "check", (fs::path(data.path()) / "playerInfo0.dat").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // The balances are gone before the next start.
    ASSERT_NO_FATAL_FAILURE(shop_wire::seed(kTool, data.path(), "LocalUserInventory",
                                            R"({"coinsBalance":0,"hintsBalance":0,"skipsBalance":0,"adsAreRemoved":false})"));

    GameProcess game(DESKBOUND_GAME_EXE, shop_wire::gameArgs(data.path()));
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    client->Wait(4000); // the first screen and the loading panel
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    EXPECT_EQ(shop_wire::storedCoins(*client), 0);

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "OpenDialog", {"ResetProgressDialog"}), "true");
    ASSERT_NO_THROW(client->WaitForObject("ResetYesButton", 4000));
    client->Wait(300);
    client->Tap("ResetYesButton");
    ASSERT_TRUE(waitForState(*client, kA1, "Active", 5)) << "the reset did not reopen Room A1";
    EXPECT_NE(stateOf(*client, kD3), "Completed");
    client->Wait(2000);

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "OpenDialog", {"SaveLoadDialog"}), "true");
    ASSERT_NO_THROW(client->WaitForObject("SaveSlot0", 4000)) << "the saved slot is not listed";
    client->Wait(300);
    client->Tap("SaveSlot0");
    EXPECT_TRUE(waitForState(*client, kA1, "Completed", 5));
    EXPECT_TRUE(waitForState(*client, kD3, "Completed", 5));
    const nlohmann::json back = shop_wire::inventory(*client);
    ASSERT_TRUE(back.is_object());
    for (const char* balance : {"coinsBalance", "hintsBalance", "skipsBalance"})
        EXPECT_EQ(back.value(balance, -1), saved.value(balance, -2)) << balance;
    client->Wait(1500); // the list closes for the main menu
    EXPECT_NO_THROW(client->AssertNotVisible("SaveSlot0"));

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
