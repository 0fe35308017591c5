// Over the wire with the shipped device profile and remote document: the
// coupon that Room A4's entry starts outlives a restart within its hour.
// The player enters Room A4 (the coupon starts), closes its dialog and
// quits; twenty minutes into the coupon the game starts again, and the main
// menu's coupon button shows with about forty minutes left, and the shop
// it leads to shows the coupon's cards at the coupon price with the same
// time left.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
constexpr int64_t kTicksPerMinute = int64_t{600'000'000};

std::unique_ptr<driver::CorvaneTestClient> connect(GameProcess& game) {
    const int port = game.waitForTestServerPort(60);
    if (port <= 0) return nullptr;
    return driver::CorvaneTestClient::Connect("127.0.0.1", port);
}

std::string shownText(driver::CorvaneTestClient& client, const std::string& idOrPath) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && (o.id == idOrPath || o.debugPath.ends_with(idOrPath))) return o.displayText;
    return "<" + idOrPath + " not shown>";
}

// Minutes left in an "HH:MM:SS" countdown; -1 when it is none.
int minutesLeft(const std::string& countdown) {
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (std::sscanf(countdown.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return -1;
    return h * 60 + m;
}

void waitForMainMenu(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("MainMenuPlayButton", 30000)) << "the main menu did not open";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.Wait(2000); // the loading panel lifts, the remote documents are read
}

TEST(WireCouponRestart, ARunningCouponIsBackAfterARestartWithTheTimeItHasLeft) {
    TempDir data;
    {
        // A first start; the player has finished the first three rooms.
        GameProcess game(kGame, shop_wire::gameArgs(data.path()));
        auto client = connect(game);
        ASSERT_TRUE(client) << "the test server did not start";
        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
        for (const char* room : {"A1", "A2", "A3"}) client->SetPlayerPref(std::string("LevelStateRoomARoom ") + room, "Completed");
        client->SetPlayerPref("LevelStateRoomARoom A4", "Active");
        client->SetPlayerPrefInt("isDiaryButtonActive", 1);
        client->SetPlayerPrefInt("TutorialCompleted", 1);
        client.reset();
        ASSERT_EQ(game.stop(), 0);
    }
    {
        // Room A4's entry starts the coupon; the player closes its dialog and quits.
        GameProcess game(kGame, shop_wire::gameArgs(data.path()));
        auto client = connect(game);
        ASSERT_TRUE(client) << "the test server did not start";
        ASSERT_NO_FATAL_FAILURE(waitForMainMenu(*client));
        client->Tap("MainMenuPlayButton");
        ASSERT_NO_THROW(client->WaitForObject("CouponClose", 30000)) << "entering Room A4 opened no coupon";
        EXPECT_EQ(client->GetPlayerPref("specialOfferCoupon"), "1");
        client->Wait(500);
        client->Tap("CouponClose");
        client->Wait(500);
        // Twenty minutes have gone by since the coupon started.
        const std::string started = client->GetPlayerPref("activationTimeSpecialOfferCoupon");
        ASSERT_FALSE(started.empty()) << "the coupon's start is not kept";
        client->SetPlayerPref("activationTimeSpecialOfferCoupon", std::to_string(std::stoll(started) - 20 * kTicksPerMinute));
        client.reset();
        ASSERT_EQ(game.stop(), 0);
    }
    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    auto client = connect(game);
    ASSERT_TRUE(client) << "the test server did not start";
    ASSERT_NO_FATAL_FAILURE(waitForMainMenu(*client));
    EXPECT_EQ(client->GetPlayerPref("specialOfferCoupon"), "1") << "the coupon did not survive the restart";
    ASSERT_NO_THROW(client->WaitForObject("MainMenuCouponButton", 10000)) << "the main menu shows no coupon";
    const int menuLeft = minutesLeft(shownText(*client, "MainMenuCouponTimer"));
    EXPECT_GE(menuLeft, 37) << shownText(*client, "MainMenuCouponTimer");
    EXPECT_LE(menuLeft, 40) << shownText(*client, "MainMenuCouponTimer");

    // Its button leads through the coupon dialog to the shop's coupon cards.
    client->Tap("MainMenuCouponButton");
    ASSERT_NO_THROW(client->WaitForObject("CouponBuy", 5000)) << "the coupon button opened no coupon dialog";
    client->Wait(500);
    client->Tap("CouponBuy");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuyCoupon_coins_500", 5000)) << "the shop does not show the coupon cards";
    client->Wait(500);
    EXPECT_EQ(shownText(*client, "ShopPriceCoupon_coins_500"), "€0.99");
    EXPECT_NO_THROW(client->AssertNotVisible("ShopBuy_coins_500")) << "the regular cards show beside the coupon's";
    const int shopLeft = minutesLeft(shownText(*client, "CoinsPage/CouponTimer/Time"));
    EXPECT_GE(shopLeft, 37) << shownText(*client, "CoinsPage/CouponTimer/Time");
    EXPECT_LE(shopLeft, 40) << shownText(*client, "CoinsPage/CouponTimer/Time");
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
