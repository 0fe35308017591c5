// The desktop game's live-ops as a player meets them with the shipped device
// profile and remote document: a first start, then a player who has reached
// Room A4. The main menu's lobby icon opens the welcome gift message, whose
// shipped picture shows, and its Collect button pays; entering Room A4 opens
// the coupon dialog, whose button leads to the shop's coupon cards, and a
// coupon card is bought on the local store; a later showing of the main menu
// (every second one) opens the starter bundle offer, bought on the local store. Once the
// coupon's hour has passed, the next entry opens the discount dialog with
// its -30% and the shop shows the discount cards.
// DESKBOUND_SCREENSHOT_DIR, when set, receives a picture of each dialog.
#include "ScreenshotOut.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = DESKBOUND_GAME_EXE;
constexpr int64_t kTicksPerHour = int64_t{36'000'000'000};

std::unique_ptr<driver::CorvaneTestClient> connect(GameProcess& game) {
    const int port = game.waitForTestServerPort(60);
    if (port <= 0) return nullptr;
    return driver::CorvaneTestClient::Connect("127.0.0.1", port);
}

bool waitFor(driver::CorvaneTestClient& client, const std::function<bool()>& met, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 200) {
        if (met()) return true;
        client.Wait(200);
    }
    return met();
}

int balance(driver::CorvaneTestClient& client, const char* field) {
    const json record = shop_wire::inventory(client);
    return record.is_object() ? record.value(field, -1) : -1;
}

std::string textAt(driver::CorvaneTestClient& client, const std::string& path) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.debugPath.ends_with(path)) return o.displayText;
    return "<" + path + " not shown>";
}

// The test ids shown now, for a failure's message.
std::string shownIds(driver::CorvaneTestClient& client) {
    std::string ids;
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && !o.id.empty()) ids += (ids.empty() ? "" : " ") + o.id;
    return ids;
}

std::string pictureSize(driver::CorvaneTestClient& client, const std::string& id) {
    std::string size;
    for (int i = 0; i < 40 && size.empty(); ++i) {
        size = client.CallMethod("TestGameAdapter", "GetPictureSize", {id});
        if (size.empty()) client.Wait(100);
    }
    return size;
}

void waitForMainMenu(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("MainMenuPlayButton", 30000)) << "the main menu did not open";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.Wait(2000); // the loading panel lifts
}

// From the main menu: Play, and the level-entry dialog `button` of Room A4.
void enterRoomA4For(driver::CorvaneTestClient& client, const std::string& button) {
    client.Tap("MainMenuPlayButton");
    ASSERT_NO_THROW(client.WaitForObject(button, 30000)) << "entering Room A4 opened no dialog with " << button;
    client.Wait(500);
}

// The shop opened by an offer dialog: its coins page with the card set of
// the running offer, `card` bought on the local store for `coins`.
void buyOnTheCoinsPage(driver::CorvaneTestClient& client, const std::string& card, int coins) {
    ASSERT_NO_THROW(client.WaitForObject(card, 5000)) << "the shop does not show " << card;
    EXPECT_NO_THROW(client.AssertNotVisible("ShopBuy_coins_500")) << "the regular cards show beside " << card;
    const int before = balance(client, "coinsBalance");
    client.Wait(300);
    client.Tap(card);
    ASSERT_NO_THROW(client.WaitForObject("PurchaseSuccessCollectButton", 8000)) << "buying " << card << " showed no success";
    EXPECT_EQ(balance(client, "coinsBalance"), before + coins);
    client.Tap("PurchaseSuccessCollectButton");
    client.Wait(500);
    client.Tap("ShopCloseButton");
    ASSERT_NO_THROW(client.WaitForObject("home-button", 8000)) << "closing the shop did not lead back to the room: " << shownIds(client);
}

TEST(WireDesktopLiveOps, TheGiftMessageTheCouponTheOfferAndTheDiscountAreMetInPlay) {
    TempDir data;
    {
        // A first start; the player then finishes the first three rooms.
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
        GameProcess game(kGame, shop_wire::gameArgs(data.path()));
        auto client = connect(game);
        ASSERT_TRUE(client) << "the test server did not start";
        ASSERT_NO_FATAL_FAILURE(waitForMainMenu(*client));

        // The lobby icon's message: its shipped picture, Collect pays once.
        ASSERT_NO_THROW(client->WaitForObject("MainMenuKinoaIcon1", 10000)) << "the gift's lobby icon did not show";
        client->Tap("MainMenuKinoaIcon1");
        ASSERT_NO_THROW(client->WaitForObject("KinoaMainButton", 5000)) << "the lobby icon did not open its message";
        EXPECT_EQ(pictureSize(*client, "KinoaOneCtaBackground"), "128x80") << "the shipped background did not load";
        e2e::savePicture(*client, data.path(), "live-ops-gift-message.png");
        const int coins = balance(*client, "coinsBalance"), hints = balance(*client, "hintsBalance");
        client->Tap("KinoaMainButton");
        ASSERT_NO_THROW(client->WaitForObject("KinoaRewardCollect", 8000)) << "Collect showed no reward";
        EXPECT_EQ(balance(*client, "coinsBalance"), coins + 100);
        EXPECT_EQ(balance(*client, "hintsBalance"), hints + 2);
        client->Wait(500);
        client->Tap("KinoaRewardCollect");
        EXPECT_TRUE(waitFor(*client, [&] { return e2e::errorCodeOf([&] { client->AssertNotVisible("MainMenuKinoaIcon1"); }) == "<no error>"; },
                            5000))
            << "the gift's icon stays past its one show";

        // Room A4's entry: the coupon, and the shop's coupon cards.
        ASSERT_NO_FATAL_FAILURE(enterRoomA4For(*client, "CouponBuy"));
        EXPECT_EQ(client->GetPlayerPref("specialOfferCoupon"), "1");
        e2e::savePicture(*client, data.path(), "coupon-dialog.png");
        client->Tap("CouponBuy");
        ASSERT_NO_FATAL_FAILURE(buyOnTheCoinsPage(*client, "ShopBuyCoupon_coins_500", 1000));

        // Every second showing of the main menu that counts (one while the
        // offer is active: the start's may come before it is) opens the
        // starter bundle; the room stays loaded behind the menu.
        bool offered = false;
        for (int visit = 0; visit < 3 && !offered; ++visit) {
            client->Wait(1000);
            if (visit > 0) {
                client->Tap("MainMenuPlayButton");
                ASSERT_NO_THROW(client->WaitForObject("home-button", 10000)) << "Play did not go back into the room";
                client->Wait(1000);
            }
            client->Tap("home-button");
            offered = e2e::errorCodeOf([&] { client->WaitForObject("OfferBuyButton", 6000); }) == "<no error>";
        }
        ASSERT_TRUE(offered) << "the starter bundle offer did not open: " << shownIds(*client);
        client->Wait(500);
        e2e::savePicture(*client, data.path(), "starter-bundle-offer.png");
        const json before = shop_wire::inventory(*client);
        client->Tap("OfferBuyButton");
        ASSERT_NO_THROW(client->WaitForObject("OfferRewardCollect", 8000)) << "the offer's reward dialog did not open";
        EXPECT_EQ(balance(*client, "coinsBalance"), before.value("coinsBalance", 0) + 500);
        EXPECT_EQ(balance(*client, "hintsBalance"), before.value("hintsBalance", 0) + 5);
        EXPECT_EQ(balance(*client, "skipsBalance"), before.value("skipsBalance", 0) + 2);
        client->Wait(500);
        client->Tap("OfferRewardCollect");
        client->Wait(1000);

        // An hour later: the coupon's start lies two hours back.
        const std::string started = client->GetPlayerPref("activationTimeSpecialOfferCoupon");
        ASSERT_FALSE(started.empty()) << "the coupon's start is not kept";
        client->SetPlayerPref("activationTimeSpecialOfferCoupon", std::to_string(std::stoll(started) - 2 * kTicksPerHour));
        client.reset();
        ASSERT_EQ(game.stop(), 0);
    }
    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    auto client = connect(game);
    ASSERT_TRUE(client) << "the test server did not start";
    ASSERT_NO_FATAL_FAILURE(waitForMainMenu(*client));
    EXPECT_EQ(client->GetPlayerPref("specialOfferCoupon"), "0") << "the coupon outlived its hour";
    EXPECT_NO_THROW(client->AssertNotVisible("MainMenuKinoaIcon1")) << "the gift's icon is back";

    ASSERT_NO_FATAL_FAILURE(enterRoomA4For(*client, "DiscountBuy"));
    EXPECT_EQ(client->GetPlayerPref("specialOfferDiscount"), "1");
    EXPECT_EQ(textAt(*client, "SpecialOfferDiscountDialog/Frame/Panel/Box/Flag"), "-30%");
    e2e::savePicture(*client, data.path(), "discount-dialog.png");
    client->Tap("DiscountBuy");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuyDiscount_coins_500", 5000)) << "the shop does not show the discount cards";
    EXPECT_NO_THROW(client->AssertNotVisible("ShopBuyCoupon_coins_500"));
    EXPECT_NO_THROW(client->AssertNotVisible("ShopBuy_coins_500"));
    client->Wait(500);
    e2e::savePicture(*client, data.path(), "shop-discount-cards.png");
    client->Tap("ShopCloseButton");
    EXPECT_NO_THROW(client->WaitForObject("home-button", 8000)) << "closing the shop did not lead back to the room";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
