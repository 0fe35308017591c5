// Over the wire: a returning player opens the shop from the book menu's
// shop page, buys a coin pack on the local store, and the coins arrive
// once; closing the shop goes back to the book. A running starter pack
// opens its dialog as Room A1 starts, and bought on the local store its
// goods arrive once.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"

#include "engine/services/SettingsStore.h"
#include "engine/util/DateTime.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

TEST(WireShop, TheBookMenuOpensTheShopAndABoughtPackArrivesOnce) {
    TempDir data;
    shop_wire::seedReturningPlayer(kTool, data.path());
    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(shop_wire::openBookMenu(game, client, "BookShopTab"));

    client->Tap("BookShopTab");
    ASSERT_NO_THROW(client->WaitForObject("BookShopOpenButton", 10000)) << "the shop page turned up";
    client->Wait(600); // the page change ends
    const int before = shop_wire::storedCoins(*client);
    ASSERT_GE(before, 0);

    client->Tap("BookShopOpenButton");
    shop_wire::buyCoinPack(*client, before);
    ASSERT_NO_THROW(client->WaitForObject("BookShopTab", 4000)) << "the shop returns to the book";
    client->Wait(500);
    EXPECT_EQ(shop_wire::storedCoins(*client), before + 500) << "granted once: neither the dialog nor the close adds more";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

TEST(WireShop, ARunningStarterPackOpensAsARoomStartsAndItsGoodsArriveOnce) {
    TempDir data;
    {
        // Past the first room's tutorial, with the starter pack started a minute ago.
        engine::SettingsStore settings;
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        const engine::DateTime started = engine::DateTime::fromUnixSeconds(std::time(nullptr) - 60).toLocalTime();
        settings.setString("activationTimeSpecialOfferStarter",
                           std::to_string(engine::DateTime::specifyKind(started, engine::DateTimeKind::Local).toBinary()));
        settings.setInt("totalSpecialOffersActivatedStarter", 1);
        ASSERT_TRUE(settings.save());
    }
    // The shipped local store sells the pack's product.
    std::vector<std::string> args = shop_wire::gameArgs(data.path());
    GameProcess game(kGame, args);
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(client);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
    client->Wait(1500);
    const json before = shop_wire::inventory(*client);
    ASSERT_TRUE(before.is_object());

    client->Tap("MainMenuPlayButton");
    ASSERT_NO_THROW(client->WaitForObject("PackBuy_Starter", 20000)) << "the starter pack's dialog did not open";
    EXPECT_EQ(client->GetPlayerPref("totalSpecialOfferDialogsShownStarter"), "1");
    client->Wait(500);
    client->Tap("PackBuy_Starter");
    ASSERT_NO_THROW(client->WaitForObject("PackCollect_Starter", 6000)) << "the pack's success dialog did not show";
    const json bought = shop_wire::inventory(*client);
    EXPECT_EQ(bought.value("coinsBalance", 0), before.value("coinsBalance", 0) + 1000);
    EXPECT_EQ(bought.value("hintsBalance", 0), before.value("hintsBalance", 0) + 5);
    EXPECT_EQ(client->GetPlayerPref("DeactivateSpecialOfferStarter"), "asa") << "a bought pack ends";
    client->Wait(500);
    client->Tap("PackCollect_Starter");
    client->Wait(1000);
    EXPECT_EQ(shop_wire::inventory(*client).value("hintsBalance", 0), bought.value("hintsBalance", 0)) << "collecting grants nothing more";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
