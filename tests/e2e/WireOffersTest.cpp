// A remote-configured level-end offer over the wire: the remote list names
// it, its picture is in the data folder's cache, Room A1 is finished from
// the main menu, Continue on the level-done dialog opens the offer dialog,
// the offer is bought on the local store and its goods arrive once.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"
#include "SwitchedProfile.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"
#include "game/offers/OfferImageLoader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kBackground = "https://cdn.deskbound.invalid/offers/wire_background.png";

// The shipped profile with the offer's product on the store, reading the
// shipped remote document with the offer in its place.
std::string writeProfile(const fs::path& folder) {
    const json offer = {{"offerID", "wire_offer"}, {"durationInHours", 24}, {"autoTriggerType", "LevelComplete"},
                        {"offerButtonType", "Billing"}, {"iapProductId", "offer_wire_pack"}, {"coins", 700}, {"hints", 3},
                        {"backgroundImageUrl", kBackground}, {"titleText", "text:4010"}, {"maxTimesToShow", 1}};
    const std::string file = e2e::writeProfile(
        folder, {{"new_special_offers_config", {{"allOffers", json::array({offer})}, {"remoteConfigKey", "new_special_offers_config"},
                                                {"remoteConfigOffersList", "new_special_offers_list"}, {"systemEnabled", true}}},
                 {"new_special_offers_list", {{"offer_ids", {"wire_offer"}}}}});
    json profile = json::parse(std::ifstream(file));
    profile["store"]["products"].push_back(
        {{"id", "offer_wire_pack"}, {"title", "Wire pack"}, {"price", "2.99 EUR"}, {"priceMicros", 2990000}, {"currency", "EUR"}});
    std::ofstream(file) << profile.dump(1);
    return file;
}

TEST(WireOffers, ALevelEndOfferIsShownBoughtOnTheLocalStoreAndItsGoodsArriveOnce) {
    TempDir data, config;
    {
        // A player past the first room's tutorial, with the offer's picture cached.
        engine::SettingsStore settings;
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        settings.setString("TutorialCompleted", "aaa");
        ASSERT_TRUE(settings.save());
        game::OfferImageLoader images;
        images.dataDir = data.path();
        const fs::path cached = images.GetCachedImagePath(kBackground);
        fs::create_directories(cached.parent_path());
        fs::copy_file(kContent + "/sprites/offers/Background.png", cached);
    }
    GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent,
                                          "--device-profile", writeProfile(config.path())});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_FATAL_FAILURE(shop_wire::finishRoomA1FromTheMainMenu(*client));
    const json before = shop_wire::inventory(*client);
    ASSERT_TRUE(before.is_object());

    ASSERT_NO_FATAL_FAILURE(e2e::continueAfterLevelDone(*client));
    ASSERT_NO_THROW(client->WaitForObject("OfferBuyButton", 5000)) << "the offer dialog did not open";
    client->Wait(500); // no interstitial covers the offer: it is pressed as soon as it has set itself up
    client->Tap("OfferBuyButton");
    ASSERT_NO_THROW(client->WaitForObject("OfferRewardCollect", 6000)) << "the offer's reward dialog did not open";
    const json bought = shop_wire::inventory(*client);
    EXPECT_EQ(bought.value("coinsBalance", 0), before.value("coinsBalance", 0) + 700);
    EXPECT_EQ(bought.value("hintsBalance", 0), before.value("hintsBalance", 0) + 3);
    EXPECT_EQ(client->GetPlayerPref("new_sp_offer_wire_offer_purchased"), "1");
    client->Wait(500);
    client->Tap("OfferRewardCollect");
    client->Wait(1500);
    // Collecting grants nothing more, and the level goes on.
    const json after = shop_wire::inventory(*client);
    EXPECT_EQ(after.value("hintsBalance", 0), bought.value("hintsBalance", 0));
    EXPECT_EQ(after.value("coinsBalance", 0), bought.value("coinsBalance", 0));
    EXPECT_NO_THROW(client->WaitForObject("home-button", 8000)) << "Room A2's game screen is not shown";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
