// Over the wire, on a test device profile whose store is the second store
// (the shipped profile with "provider": "second" and rouble prices; the
// shipped desktop game uses the platform store): the shop's prices are the
// store's labels in the player's language, a coin pack is bought and
// granted, an active subscription of the ad removal removes ads at start;
// with purchases unavailable the shop shows its notice and a buy shows the
// failure dialog, granting nothing. DESKBOUND_SCREENSHOT_DIR, when set,
// receives the shop with the notice.
#include "GameProcess.h"
#include "ScreenshotOut.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

// The shipped profile on a device of `language` whose store is the second
// store, every price in roubles (0.99 EUR: 99 RUB), with `store` merged in.
std::string secondStoreProfile(const fs::path& folder, const std::string& language, const json& store) {
    json profile = json::parse(std::ifstream(std::string(DESKBOUND_SOURCE_DIR) + "/content/config/device-profile.json"));
    profile["device"]["language"] = language;
    json& section = profile["store"];
    section["provider"] = "second";
    for (json& product : section["products"]) {
        product["currency"] = "RUB";
        product["priceMicros"] = product.value("priceMicros", 0LL) * 100;
    }
    section.update(store);
    const fs::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

std::string shownText(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.id == id) return o.displayText;
    return "<" + id + " not shown>";
}

bool shown(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.id == id) return true;
    return false;
}

void openShop(GameProcess& game, std::unique_ptr<driver::CorvaneTestClient>& client) {
    ASSERT_NO_FATAL_FAILURE(shop_wire::openBookMenu(game, client, "BookShopTab"));
    client->Tap("BookShopTab");
    ASSERT_NO_THROW(client->WaitForObject("BookShopOpenButton", 10000)) << "the shop page did not turn up";
    client->Wait(600);
    client->Tap("BookShopOpenButton");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuy_coins_500", 5000)) << "the shop did not open";
    client->Wait(500);
}

struct LabelCase {
    const char* language;
    const char* small, *medium; // the 500 and 1200 coin cards' labels
};

class WireSecondStore : public ::testing::TestWithParam<LabelCase> {};

TEST_P(WireSecondStore, TheShopShowsTheStoresLabelsInThePlayersLanguageSellsAndTheSubscriptionRemovesAds) {
    const LabelCase& c = GetParam();
    TempDir data, config;
    shop_wire::seedReturningPlayer(kTool, data.path());
    std::vector<std::string> args = shop_wire::gameArgs(data.path());
    const json store = {{"subscriptions", json::array({{{"productId", "remove_ads"}, {"purchaseId", "sub-1"}, {"expires", "2099-01-01"}}})}};
    args.insert(args.end(), {"--device-profile", secondStoreProfile(config.path(), c.language, store)});
    GameProcess game(kGame, args);
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(openShop(game, client));
    EXPECT_EQ(shownText(*client, "ShopPrice_coins_500"), c.small);
    EXPECT_EQ(shownText(*client, "ShopPrice_coins_1200"), c.medium);
    EXPECT_FALSE(shown(*client, "ShopStoreUnavailable")) << "the store is available";
    EXPECT_TRUE(shop_wire::inventory(*client).value("adsAreRemoved", false)) << "the active subscription did not remove ads";

    const int before = shop_wire::storedCoins(*client);
    ASSERT_NO_FATAL_FAILURE(shop_wire::buyCoinPack(*client, before));
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, WireSecondStore,
                         ::testing::Values(LabelCase{"en", "₽99.00", "₽199.00"}, LabelCase{"de", "99,00\u00A0₽", "199,00\u00A0₽"}),
                         [](const ::testing::TestParamInfo<LabelCase>& p) { return std::string(p.param.language); });

TEST(WireSecondStoreUnavailable, TheShopShowsItsNoticeAndABuyFailsWithoutAGrant) {
    TempDir data, config;
    shop_wire::seedReturningPlayer(kTool, data.path());
    std::vector<std::string> args = shop_wire::gameArgs(data.path());
    args.insert(args.end(), {"--device-profile", secondStoreProfile(config.path(), "en", {{"availability", "unavailable"},
                                                                                          {"unavailableCause", "no store app"}})});
    GameProcess game(kGame, args);
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(openShop(game, client));
    EXPECT_EQ(shownText(*client, "ShopStoreUnavailable"), "Purchases are not available right now");
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    e2e::savePicture(*client, data.path(), "shop-store-unavailable.png");

    const int before = shop_wire::storedCoins(*client);
    client->Tap("ShopBuy_coins_500");
    ASSERT_NO_THROW(client->WaitForObject("PurchaseFailedCloseButton", 5000)) << "the buy showed no failure";
    EXPECT_EQ(shop_wire::storedCoins(*client), before);
    EXPECT_FALSE(shown(*client, "PurchaseSuccessCollectButton"));
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
