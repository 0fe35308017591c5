// The shop over the test protocol: opened from the HUD's coin balance, a
// coin pack bought on the local store grows the HUD's balance and the
// stored inventory by the pack.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

using shop_wire::storedCoins;

// The HUD's coin label as the driver reads it; -1 when it is not there.
int hudCoins(driver::CorvaneTestClient& client) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == "HudCoinsAmount") return o.displayText.empty() ? -1 : std::stoi(o.displayText);
    return -1;
}

TEST(ShopOverTheWire, ACoinPackBoughtOnTheLocalStoreGrowsTheHudBalanceAndTheStoredInventory) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    client->WaitForObject("drawer", 20000); // Room A1 is in
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client->Wait(1500); // the loading panel lifts

    ASSERT_NO_THROW(client->WaitForObject("HudCoinsButton", 4000));
    const int before = storedCoins(*client);
    ASSERT_GE(before, 0) << "the first start stores the inventory";
    EXPECT_EQ(hudCoins(*client), before);

    client->Tap("HudCoinsButton"); // the coin balance opens the shop
    shop_wire::buyCoinPack(*client, before);
    client->Wait(500);
    EXPECT_EQ(hudCoins(*client), before + 500);
    EXPECT_EQ(storedCoins(*client), before + 500) << "the dialog granted nothing more";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
