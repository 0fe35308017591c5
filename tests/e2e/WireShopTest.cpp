// Over the wire: a returning player opens the shop from the book menu's
// shop page, buys a coin pack on the local store, and the coins arrive
// once; closing the shop goes back to the book.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

void seed(const std::string& data, const std::string& key, const std::string& value, const char* type = "string") {
    const ProcessResult r = runProcess(kTool, {"settings", "set", key, value, "--type", type, "--data", data});
    ASSERT_EQ(r.exitCode, 0) << r.output;
}

int storedCoins(driver::CorvaneTestClient& client) {
    nlohmann::json record = nlohmann::json::parse(client.GetPlayerPref("LocalUserInventory"), nullptr, false);
    return record.is_object() ? record.value("coinsBalance", -1) : -1;
}

TEST(WireShop, TheBookMenuOpensTheShopAndABoughtPackArrivesOnce) {
    TempDir data;
    seed(data.path(), "LevelStateRoomARoom A1", "Completed");
    seed(data.path(), "LevelStateRoomARoom A2", "Active");
    seed(data.path(), "isDiaryButtonActive", "1", "int");
    seed(data.path(), "TutorialCompleted", "1", "int");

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
    const int before = storedCoins(*client);
    ASSERT_GE(before, 0);

    client->Tap("BookShopOpenButton");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuy_coins_500", 4000)) << "the shop dialog opens";
    client->Wait(300);
    client->Tap("ShopBuy_coins_500");
    ASSERT_NO_THROW(client->WaitForObject("PurchaseSuccessCollectButton", 4000)) << "the success dialog shows";
    EXPECT_EQ(storedCoins(*client), before + 500);
    client->Tap("PurchaseSuccessCollectButton");
    client->Wait(500);
    client->Tap("ShopCloseButton");
    ASSERT_NO_THROW(client->WaitForObject("BookShopTab", 4000)) << "the shop returns to the book";
    client->Wait(500);
    EXPECT_EQ(storedCoins(*client), before + 500) << "granted once: neither the dialog nor the close adds more";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
