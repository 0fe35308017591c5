// Over the wire: the shop's coin cards show the local store's price texts
// in the format of the device's language: "€0.99" with the shipped English
// profile, "0,99 €" with the same profile on a German device, on whose first
// start the game speaks German. DESKBOUND_SCREENSHOT_DIR, when set,
// receives the German shop.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

// The shipped device profile on a device of `language`.
std::string profileIn(const fs::path& folder, const std::string& language) {
    // Only the language differs from the shipped profile, so a price text that changes between the
    // cases comes from the language alone.
    json profile = json::parse(std::ifstream(std::string(DESKBOUND_SOURCE_DIR) + "/content/config/device-profile.json"));
    profile["device"]["language"] = language;
    const fs::path file = folder / "device-profile.json";
    // The unnamed stream closes at the end of this statement, so the whole profile is on disk
    // before its path goes to the game.
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// Reads a single snapshot of the object tree and does not wait, so the caller must let the page
// settle first. A missing or inactive object yields a text naming its id, which then shows up in
// the failed comparison.
std::string shownText(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.id == id) return o.displayText;
    return "<" + id + " not shown>";
}

struct Device {
    const char* language;
    const char* small, *medium, *coupon; // the 500 and 1200 coin cards' prices
    const char* picture;                 // "": none
};

class WireShopPrices : public ::testing::TestWithParam<Device> {};

TEST_P(WireShopPrices, TheCoinCardsShowTheStoresPricesInTheDevicesFormat) {
    const Device& device = GetParam();
    // Declared before the game, so both folders outlive the process object that is given paths
    // inside them.
    TempDir data, config;
    shop_wire::seedReturningPlayer(kTool, data.path());
    std::vector<std::string> args = shop_wire::gameArgs(data.path());
    args.insert(args.end(), {"--device-profile", profileIn(config.path(), device.language)});
    GameProcess game(kGame, args);
    std::unique_ptr<driver::CorvaneTestClient> client;
    // A fatal failure inside the helper returns only from the helper; this wrapper ends the test
    // too, before the client is used below.
    ASSERT_NO_FATAL_FAILURE(shop_wire::openBookMenu(game, client, "BookShopTab"));
    client->Tap("BookShopTab");
    ASSERT_NO_THROW(client->WaitForObject("BookShopOpenButton", 10000)) << "the shop page turned up";
    client->Wait(600);
    client->Tap("BookShopOpenButton");
    ASSERT_NO_THROW(client->WaitForObject("ShopBuy_coins_500", 5000)) << "the shop did not open";
    client->Wait(500);
    EXPECT_EQ(shownText(*client, "ShopPrice_coins_500"), device.small);
    EXPECT_EQ(shownText(*client, "ShopPrice_coins_1200"), device.medium);
    // Needs a non-empty folder in the variable and a picture name in the row, so the English case
    // skips this block.
    if (const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR"); dir && *dir && *device.picture) {
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        client->CallMethod("TestGameAdapter", "TakeScreenshot", {device.picture});
        const fs::path shot = fs::path(data.path()) / "screenshots" / device.picture;
        // Polls for about 10 s at most (100 times 100 ms). Existence is tested first because
        // file_size throws on a missing file.
        for (int i = 0; i < 100 && !(fs::exists(shot) && fs::file_size(shot) > 0); ++i) client->Wait(100);
        // A size above zero can still be a half-written picture, hence the extra pause before
        // copying.
        client->Wait(300);
        std::error_code ec;
        // With the error code a failed copy becomes a failed expectation instead of an exception,
        // and the game is still stopped below.
        fs::copy_file(shot, fs::path(dir) / device.picture, fs::copy_options::overwrite_existing, ec);
        EXPECT_FALSE(ec) << ec.message();
    }
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

// The German texts hold a no-break space (U+00A0) before the euro sign; an ordinary space would
// not compare equal. The language also becomes the test's name suffix, so it must be unique and
// free of characters such as "-".
INSTANTIATE_TEST_SUITE_P(, WireShopPrices,
                         ::testing::Values(Device{"en", "€0.99", "€1.99", "", ""},
                                           Device{"de", "0,99\u00A0€", "1,99\u00A0€", "", "shop-prices-german.png"}),
                         [](const ::testing::TestParamInfo<Device>& p) { return std::string(p.param.language); });

} // namespace
