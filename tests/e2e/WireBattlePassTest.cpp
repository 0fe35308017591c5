// The battle pass over the wire: with the remote switch on, Room A1 is
// finished from the main menu and Room A2 played through after it; each
// level's end opens the battle-pass level-done dialog, the fields of both
// levels are unlocked, and tapping a field's free side brings its reward once.
#include "GameProcess.h"
#include "ShopWire.h"
#include "WireBoardPlayers.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// The shipped profile and remote document with the battle pass switched on.
std::string writeProfile(const fs::path& folder) {
    json remote = json::parse(std::ifstream(kContent + "/config/remote-config.json"));
    remote["battlePassEnabled"] = true;
    const fs::path remoteFile = folder / "remote-config.json";
    std::ofstream(remoteFile) << remote.dump(1);
    json profile = json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["remoteConfig"]["file"] = remoteFile.string();
    const fs::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// The free reward of a field as the start scene gives it: coins only on these two.
int freeCoinsOfField(int index) { return 25 + 5 * (index % 4); }

TEST(WireBattlePass, TwoRoomsFillTheTrackAndAFieldsFreeRewardArrivesOnce) {
    TempDir data, config;
    {
        // A player past the first room's tutorial with a few skips.
        engine::SettingsStore settings;
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        settings.setString("TutorialCompleted", "aaa");
        settings.setString("LocalUserInventory",
                           R"({"coinsBalance": 200, "hintsBalance": 3, "skipsBalance": 3, "adsAreRemoved": false})");
        ASSERT_TRUE(settings.save());
    }
    GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent,
                                          "--device-profile", writeProfile(config.path())});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(client);

    // Room A1, played from the main menu.
    ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client->Wait(1500);
    client->Tap("MainMenuPlayButton");
    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));
    ASSERT_NO_THROW(client->WaitForObject("BattlePassNextLevelButton", 8000)) << "no battle-pass level-done dialog";
    client->Wait(1000);
    client->Tap("BattlePassNextLevelButton");

    // Room A2, played through: its container tiles, then its shelf's sliding blocks.
    const e2e::PlayedRoom roomA2{"A2", {{"Container", "ContainerTiles"}, {"Shelf", "SlidingBlocks"}}};
    const e2e::CloseUpPlayer players[] = {{"SlidingBlocksBoard", e2e::playBlocks}, {"VentTilesMinigame", e2e::playTiles},
                                          {"CycleTilesMinigame", e2e::playTiles}};
    ASSERT_NO_THROW(client->WaitForObject(e2e::idOf("Container"), 30000)) << "Room A2 did not start";
    client->Wait(3000);
    client->CallMethod("TestGameAdapter", "TurnOffAllNonGamePlayDialogs"); // the room's story line
    client->Wait(1000);
    ASSERT_NO_FATAL_FAILURE(e2e::playCloseUps(*client, roomA2, players));
    ASSERT_NO_THROW(client->WaitForObject("BattlePassNextLevelButton", 10000)) << "no battle-pass dialog after Room A2";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Completed");

    // Both fields unlocked: each free side pays once; the locked third pays nothing.
    int coins = shop_wire::storedCoins(*client);
    ASSERT_GE(coins, 0);
    // The dialog takes taps once its unlock animation has ended (game time runs slower under load).
    for (int attempt = 0; attempt < 30 && shop_wire::storedCoins(*client) == coins; ++attempt) {
        client->Tap("BattlePassDoneFree_0");
        client->Wait(700);
    }
    for (int field : {0, 1}) {
        SCOPED_TRACE(field);
        const std::string button = "BattlePassDoneFree_" + std::to_string(field);
        if (field > 0) {
            client->Tap(button);
            client->Wait(800);
        }
        EXPECT_EQ(shop_wire::storedCoins(*client), coins + freeCoinsOfField(field));
        EXPECT_EQ(client->GetPlayerPref("BattlePassFreeCollected" + std::to_string(field)), "aaa");
        client->Tap(button);
        client->Wait(800);
        EXPECT_EQ(shop_wire::storedCoins(*client), coins + freeCoinsOfField(field)) << "a second tap brings nothing";
        coins = shop_wire::storedCoins(*client);
    }
    client->Tap("BattlePassDoneFree_2");
    client->Wait(800);
    EXPECT_EQ(shop_wire::storedCoins(*client), coins) << "the field of a level not done is locked";
    EXPECT_ANY_THROW(client->GetPlayerPref("BattlePassFreeCollected2")) << "no key is written";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
