// The battle pass over the wire, as the game ships it: Room A1 is finished
// from the main menu and Room A2 played through after it; each level's end
// opens the battle-pass level-done dialog, the fields of both levels are
// unlocked, and tapping a field's free side brings its reward once. The pass
// bought on the local store from the track dialog stays bought after a
// restart, and a VIP side then pays once.
#include "GameProcess.h"
#include "ShopWire.h"
#include "WireLevelDone.h"
#include "WireRoomPlay.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// The free reward of a field as the start scene gives it: coins only on these two.
int freeCoinsOfField(int index) { return 25 + 5 * (index % 4); }

TEST(WireBattlePass, TwoRoomsFillTheTrackAndAFieldsFreeRewardArrivesOnce) {
    TempDir data;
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
    GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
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
    ASSERT_EQ(e2e::waitForLevelDone(*client), e2e::kBattlePassContinue) << "no battle-pass level-done dialog";
    ASSERT_NO_FATAL_FAILURE(e2e::continueAfterLevelDone(*client));

    // Room A2, played through: its container tiles, then its shelf's sliding blocks.
    const e2e::PlayedRoom roomA2{"A2", {{"Container", "ContainerTiles"}, {"Shelf", "SlidingBlocks"}}};
    ASSERT_NO_THROW(client->WaitForObject(e2e::idOf("Container"), 30000)) << "Room A2 did not start";
    client->Wait(3000);
    client->CallMethod("TestGameAdapter", "TurnOffAllNonGamePlayDialogs"); // the room's story line
    client->Wait(1000);
    ASSERT_NO_FATAL_FAILURE(e2e::playCloseUps(*client, roomA2));
    ASSERT_EQ(e2e::waitForLevelDone(*client, 10000), e2e::kBattlePassContinue) << "no battle-pass dialog after Room A2";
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

// The VIP rewards of the first field in the start scene.
constexpr int kVipCoins0 = 100, kVipHints0 = 2;
constexpr int kPassCoins = 500;

TEST(WireBattlePass, ThePassBoughtOnTheLocalStoreStaysBoughtAfterARestartAndAVipSidePaysOnce) {
    TempDir data;
    ASSERT_NO_FATAL_FAILURE(shop_wire::seedReturningPlayer(DESKBOUND_TOOL_EXE, data.path()));
    ASSERT_NO_FATAL_FAILURE(shop_wire::seed(DESKBOUND_TOOL_EXE, data.path(), "LocalUserInventory",
                                            R"({"coinsBalance": 200, "hintsBalance": 3, "skipsBalance": 3, "adsAreRemoved": false})"));
    // Connects to the started game and opens the track from the main menu.
    const auto openTrack = [](GameProcess& game, std::unique_ptr<driver::CorvaneTestClient>& client) {
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_TRUE(client);
        ASSERT_NO_THROW(client->WaitForObject("MainMenuBattlePassButton", 30000)) << "the main menu has no battle-pass button";
        client->Wait(3000); // the loading panel lifts
        client->Tap("MainMenuBattlePassButton");
        ASSERT_NO_THROW(client->WaitForObject("BattlePassTrackVip_0", 5000)) << "the track dialog did not open";
        client->Wait(800);
    };
    {
        GameProcess game(DESKBOUND_GAME_EXE, shop_wire::gameArgs(data.path()));
        std::unique_ptr<driver::CorvaneTestClient> client;
        ASSERT_NO_FATAL_FAILURE(openTrack(game, client));
        EXPECT_TRUE(e2e::shown(*client, "BattlePassTrackVipBuy_0")) << "the done field's VIP side sells the pass";
        EXPECT_FALSE(e2e::shown(*client, "BattlePassTrackVipCollect_0"));

        client->Tap("BattlePassTrackGetButton");
        ASSERT_NO_THROW(client->WaitForObject("BattlePassBuyButton", 5000)) << "the buy dialog did not open";
        client->Wait(500);
        const int coins = shop_wire::storedCoins(*client);
        client->Tap("BattlePassBuyButton");
        ASSERT_NO_THROW(client->WaitForObject("PurchaseSuccessCollectButton", 8000)) << "the pass bought here shows in the success dialog";
        EXPECT_EQ(client->GetPlayerPref("battlePassBought"), "aaa");
        EXPECT_TRUE(shop_wire::inventory(*client).value("adsAreRemoved", false)) << "the pass removes the ads";
        EXPECT_EQ(shop_wire::storedCoins(*client), coins + kPassCoins) << "the pass's coins, shown in the success dialog";
        EXPECT_NO_THROW(client->AssertNotVisible("BattlePassBuyButton")) << "the grant closes the buy dialog";
        client->Wait(500);
        client->Tap("PurchaseSuccessCollectButton");
        client->Wait(1000);
        EXPECT_EQ(shop_wire::storedCoins(*client), coins + kPassCoins) << "collecting brings nothing more";
        EXPECT_TRUE(e2e::shown(*client, "BattlePassTrackVipCollect_0")) << "the VIP side can be collected";
        EXPECT_FALSE(e2e::shown(*client, "BattlePassTrackVipBuy_0"));
        EXPECT_FALSE(e2e::shown(*client, "BattlePassTrackGetButton")) << "the track no longer sells the pass";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }

    GameProcess game(DESKBOUND_GAME_EXE, shop_wire::gameArgs(data.path()));
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(openTrack(game, client));
    EXPECT_EQ(client->GetPlayerPref("battlePassBought"), "aaa");
    EXPECT_FALSE(e2e::shown(*client, "PurchaseSuccessCollectButton")) << "the owned pass is not shown as bought again";
    ASSERT_TRUE(e2e::shown(*client, "BattlePassTrackVipCollect_0")) << "still bought after the restart";
    const nlohmann::json before = shop_wire::inventory(*client);
    client->Tap("BattlePassTrackVip_0");
    client->Wait(1000);
    const nlohmann::json paid = shop_wire::inventory(*client);
    EXPECT_EQ(paid.value("coinsBalance", 0), before.value("coinsBalance", 0) + kVipCoins0);
    EXPECT_EQ(paid.value("hintsBalance", 0), before.value("hintsBalance", 0) + kVipHints0);
    EXPECT_EQ(client->GetPlayerPref("BattlePassVipCollected0"), "aaa");
    EXPECT_FALSE(e2e::shown(*client, "BattlePassTrackVipCollect_0"));
    client->Tap("BattlePassTrackVip_0");
    client->Wait(1000);
    const nlohmann::json after = shop_wire::inventory(*client);
    EXPECT_EQ(after.value("coinsBalance", 0), paid.value("coinsBalance", 0)) << "a second tap brings nothing";
    EXPECT_EQ(after.value("hintsBalance", 0), paid.value("hintsBalance", 0));

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
