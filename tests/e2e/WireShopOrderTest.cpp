// Over the wire: the shop's coins page stands in the order the remote
// document "shop_coins_order" gives. With the shipped profile and remote
// document a returning player sees the most popular pack first (1200, 2500,
// then 500 coins); a document with another order moves the cards with it.
// DESKBOUND_SCREENSHOT_DIR, when set, receives the shop with the shipped order.
#include "GameProcess.h"
#include "ScreenshotOut.h"
#include "ShopWire.h"
#include "SwitchedProfile.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

// The names of the coins page's card row in the scene's order: the sorter
// keeps each name at its place, so a card's name tells where it stands.
std::vector<std::string> rowNames() {
    const nlohmann::json scene =
        nlohmann::json::parse(std::ifstream(std::string(DESKBOUND_SOURCE_DIR) + "/content/scenes/ui/ShopDialog.json"));
    std::vector<std::string> names;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& path) {
        const std::string here = path + "/" + node.value("name", "");
        if (here.ends_with("/CoinsPage/Scroll/Content"))
            for (const auto& child : node.value("children", nlohmann::json::array())) names.push_back(child.value("name", ""));
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, here);
    };
    walk(scene["root"], "");
    return names;
}

// The regular coin cards from left to right.
std::vector<std::string> cardsLeftToRight(driver::CorvaneTestClient& client) {
    const std::vector<std::string> names = rowNames();
    std::vector<std::pair<long, std::string>> cards;
    for (const auto& o : client.GetObjectTree().objects)
        for (const char* id : {"ShopBuy_coins_500", "ShopBuy_coins_1200", "ShopBuy_coins_2500"})
            if (o.active && o.id == id) {
                const std::string name = o.debugPath.substr(o.debugPath.rfind('/') + 1);
                cards.emplace_back(std::find(names.begin(), names.end(), name) - names.begin(), o.id);
            }
    std::sort(cards.begin(), cards.end());
    std::vector<std::string> ids;
    for (const auto& [place, id] : cards) ids.push_back(id);
    return ids;
}

struct OrderCase {
    const char* name;
    nlohmann::json document; // null: the shipped one
    std::vector<std::string> cards;
    const char* picture;
};

class WireShopOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WireShopOrder, TheCoinCardsStandInTheRemoteDocumentsOrder) {
    const OrderCase& c = GetParam();
    TempDir data, config;
    shop_wire::seedReturningPlayer(kTool, data.path());
    std::vector<std::string> args = shop_wire::gameArgs(data.path());
    if (!c.document.is_null())
        args.insert(args.end(), {"--device-profile", e2e::writeProfile(config.path(), {{"shop_coins_order", c.document}})});
    GameProcess game(kGame, args);
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(shop_wire::openBookMenu(game, client, "BookShopTab"));
    client->Tap("BookShopTab");
    ASSERT_NO_THROW(client->WaitForObject("BookShopOpenButton", 10000)) << "the shop page did not turn up";
    client->Wait(600);
    client->Tap("BookShopOpenButton");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuy_coins_500", 5000)) << "the shop did not open";
    client->Wait(500); // the page sorts on the frame after it shows
    EXPECT_EQ(cardsLeftToRight(*client), c.cards);
    if (*c.picture) {
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        e2e::savePicture(*client, data.path(), c.picture);
    }
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , WireShopOrder,
    ::testing::Values(
        OrderCase{"shipped", nullptr, {"ShopBuy_coins_1200", "ShopBuy_coins_2500", "ShopBuy_coins_500"}, "shop-remote-order.png"},
        OrderCase{"cheapest_last",
                  {{"Order", {"money_pack_video", "starter_pack", "coins_big", "coins_medium", "coins_small"}}},
                  {"ShopBuy_coins_2500", "ShopBuy_coins_1200", "ShopBuy_coins_500"},
                  ""},
        OrderCase{"built_in",
                  {{"Order", {"money_pack_video", "starter_pack", "special_offer", "coins_small", "coins_medium", "coins_big"}}},
                  {"ShopBuy_coins_500", "ShopBuy_coins_1200", "ShopBuy_coins_2500"},
                  ""}),
    [](const ::testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

} // namespace
