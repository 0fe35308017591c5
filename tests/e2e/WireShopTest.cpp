// Over the wire: a returning player opens the shop from the book menu's
// shop page, buys a coin pack on the local store, and the coins arrive
// once; closing the shop goes back to the book.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

TEST(WireShop, TheBookMenuOpensTheShopAndABoughtPackArrivesOnce) {
    TempDir data;
    shop_wire::seedReturningPlayer(kTool, data.path());
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(client);
    ASSERT_NO_THROW(client->WaitForObject("BookShopTab", 30000)) << "the book menu did not open";
    client->Wait(3000); // the loading panel lifts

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

} // namespace
