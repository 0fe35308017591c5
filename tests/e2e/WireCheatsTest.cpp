// The testers' cheats over the test protocol, in a game started with
// --cheats and the remote cheat switch on: fifteen presses of the main
// menu's hidden cheat button grant the currencies (fourteen do nothing);
// the main settings' "Cheats" row opens the cheat dialog, whose buttons add
// currencies, flip a stored key and open the test room.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "SwitchedProfile.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// A balance of the stored inventory (-1 while none is stored).
int balance(driver::CorvaneTestClient& client, const std::string& field) {
    const std::string stored = client.GetPlayerPref("LocalUserInventory");
    if (stored.empty()) return -1;
    return nlohmann::json::parse(stored).value(field, -1);
}

TEST(WireCheats, TheCheatButtonGrantsOnTheFifteenthPressAndTheSettingsOpenTheCheatDialog) {
    TempDir data, config;
    {
        engine::SettingsStore settings; // a player past the first room's tutorial, at the main menu
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        ASSERT_TRUE(settings.save());
    }
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--cheats", "--data", data.path(), "--content",
                             kContent, "--device-profile", e2e::writeProfile(config.path(), {{"cheat_active", true}})});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuCheatButton", 20000)) << "no cheat button on the main menu";
    client->Wait(2000); // the loading panel lifts

    const int coins = balance(*client, "coinsBalance");
    for (int i = 0; i < 14; ++i) client->Tap("MainMenuCheatButton", 0.05f);
    client->Wait(300);
    EXPECT_EQ(balance(*client, "coinsBalance"), coins) << "fourteen presses granted something";
    client->Tap("MainMenuCheatButton", 0.05f);
    client->Wait(300);
    const int granted = balance(*client, "coinsBalance");
    EXPECT_EQ(granted, std::max(coins, 0) + 10000) << "the fifteenth press did not grant the coins";

    client->Tap("MainMenuSettingsButton");
    ASSERT_NO_THROW(client->WaitForObject("SettingsCheatButton", 5000)) << "the settings show no Cheats row";
    client->Tap("SettingsCheatButton");
    ASSERT_NO_THROW(client->WaitForObject("CheatAddCurrenciesButton", 5000)) << "the Cheats row did not open the cheat dialog";
    for (const char* toggle : {"CheatToggleTestDownload", "CheatToggleHitTheWall", "CheatToggleAnalytics"})
        EXPECT_NO_THROW(client->AssertVisible(toggle)) << toggle;

    const int hints = balance(*client, "hintsBalance");
    client->Tap("CheatAddCurrenciesButton");
    client->Wait(300);
    EXPECT_EQ(balance(*client, "coinsBalance"), granted + 5000);
    EXPECT_EQ(balance(*client, "hintsBalance"), hints + 100);
    client->Tap("CheatAdsTypeButton");
    client->Wait(300);
    EXPECT_EQ(client->GetPlayerPref("YandexAdsActive"), "sss");

    client->Tap("CheatTestRoomButton");
    EXPECT_NO_THROW(client->WaitForObject("keypad-slot-a", 20000)) << "the cheat dialog did not open the test room";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
