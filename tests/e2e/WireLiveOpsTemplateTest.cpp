// A live-ops message over the wire: the device profile delivers a one-box
// template with an in-app trigger at the main-menu placement and a total cap
// of one show, and a dark template with a lobby icon. Its picture is in the
// data folder's cache. The game opens the one-box message by itself on the
// main menu, its background picture shows, its store button buys on the
// local store, the reward dialog shows the goods and the balance grows once.
// After a restart the capped message stays shut and the lobby icon opens the
// other message.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"
#include "game/liveops/templates/TemplateImages.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
// The .invalid domain never resolves, so the picture can't be downloaded and has to come from the
// cache. The same string is the message's image path and the input to the cached file's path, so
// both uses must keep sharing this constant.
const std::string kBackground = "https://cdn.deskbound.invalid/liveops/wire_background.png";

json messages() {
    // Two links hold the sale together: the "main" button's androidPackageID must equal the
    // product id that writeProfile adds to the store, and the goods name that button through
    // buttonID. The explicit json::array calls matter because nlohmann json turns a bare brace
    // list of string-first pairs into an object.
    const json oneBox = {
        {"TemplateKey", "one_cta"}, {"MessageId", "wire_spring"}, {"PlacementID", 1}, {"Order", 1},
        {"lobbyIconData", {{"IsInAppTrigger", true}}},
        {"capingTotalLimitEnabled", true}, {"cappingTotalLimit", 1},
        {"textsData", json::array({{{"txt_key", "header"}, {"txt_value", "Spring pack"}}})},
        {"imagesData", json::array({{{"image_key", "background"}, {"image_path", kBackground}}})},
        {"buttonData", json::array({{{"label", "Buy"}, {"button_key", "main"}, {"androidPackageID", "kinoa_wire_pack"},
                                     {"buttonsClickConfigData", {{"hasClick", true}, {"clickConfig", "Biling"}}}},
                                    {{"label", "X"}, {"button_key", "close"},
                                     {"buttonsClickConfigData", {{"hasClick", true}, {"clickConfig", "Close"}}}}})},
        {"resourcesData", json::array({{{"res_Key", "coins"}, {"res_Amount", 250}, {"buttonID", "main"}},
                                       {{"res_Key", "hints"}, {"res_Amount", 2}, {"buttonID", "main"}}})}};
    // Carries neither the in-app trigger nor a cap, so the second run can reach it through its
    // icon after the first message is used up.
    const json dark = {{"TemplateKey", "dark"}, {"MessageId", "wire_news"}, {"Order", 2},
                       {"lobbyIconData", {{"IsLobbyIconEnabled", true}, {"LobbyIconText", "News"}}},
                       {"textsData", json::array({{{"txt_key", "header"}, {"txt_value", "News"}}})}};
    return json::array({oneBox, dark});
}

std::string writeProfile(const fs::path& folder) {
    json profile = json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["store"]["products"].push_back(
        {{"id", "kinoa_wire_pack"}, {"title", "Spring pack"}, {"price", "1.99 EUR"}, {"priceMicros", 1990000}, {"currency", "EUR"}});
    // Replaces the whole liveOps section, so these two messages are the only ones in it, while the
    // rest of the shipped profile stays as it is.
    profile["liveOps"] = {{"messages", messages()}};
    const fs::path file = folder / "device-profile.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed to a game.
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// Polls until the adapter reports a size, up to 40 tries 100 ms apart, so about 4 s plus the
// calls. An empty result means that no size ever came.
std::string pictureSize(driver::CorvaneTestClient& client, const std::string& id) {
    std::string size;
    for (int i = 0; i < 40 && size.empty(); ++i) {
        size = client.CallMethod("TestGameAdapter", "GetPictureSize", {id});
        if (size.empty()) client.Wait(100);
    }
    return size;
}

TEST(WireLiveOpsTemplate, AMessageOpensByItselfShowsItsPictureSellsOnTheLocalStoreAndStaysShutPastItsCap) {
    // Both runs share these folders, which must outlive both game processes: the first run's show
    // has to be remembered in the data folder for the cap to hold in the second.
    TempDir data, config;
    {
        // A player past the first room's tutorial, with the message's picture cached.
        engine::SettingsStore settings;
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        ASSERT_TRUE(settings.save());
        const fs::path cached = game::TemplateImages::CachedPath(data.path(), kBackground);
        // copy_file does not create missing folders and would throw without this.
        fs::create_directories(cached.parent_path());
        fs::copy_file(kContent + "/sprites/offers/Background.png", cached);
    }
    const std::string profile = writeProfile(config.path());
    const std::vector<std::string> args = {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent,
                                           "--device-profile", profile};
    {
        GameProcess game(DESKBOUND_GAME_EXE, args);
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
        // Nothing is tapped between the menu and this wait, so the message can only have opened by
        // itself.
        ASSERT_NO_THROW(client->WaitForObject("KinoaMainButton", 10000)) << "the message did not open by itself";
        EXPECT_EQ(pictureSize(*client, "KinoaOneCtaBackground"), "128x80");
        const json before = shop_wire::inventory(*client);
        client->Wait(500);
        client->Tap("KinoaMainButton");
        ASSERT_NO_THROW(client->WaitForObject("KinoaRewardCollect", 8000)) << "the reward dialog did not open";
        // Read while the reward dialog is still open, which shows that the purchase itself grants
        // the goods. With 40 coins before, this must read 290, and still 290 after Collect.
        const json bought = shop_wire::inventory(*client);
        ASSERT_TRUE(bought.is_object());
        EXPECT_EQ(bought.value("coinsBalance", 0), before.value("coinsBalance", 0) + 250);
        EXPECT_EQ(bought.value("hintsBalance", 0), before.value("hintsBalance", 0) + 2);
        client->Wait(500);
        client->Tap("KinoaRewardCollect");
        // Leaves time for a wrongly repeated grant to reach the balance before it is read again.
        client->Wait(1500);
        const json after = shop_wire::inventory(*client);
        EXPECT_EQ(after.value("coinsBalance", 0), bought.value("coinsBalance", 0)) << "collecting grants nothing more";
        EXPECT_EQ(after.value("hintsBalance", 0), bought.value("hintsBalance", 0));
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
    {
        GameProcess game(DESKBOUND_GAME_EXE, args);
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
        ASSERT_NO_THROW(client->WaitForObject("MainMenuKinoaIcon1", 10000)) << "the lobby icon did not show";
        // An absence check made at once could pass before the message had a chance to open, so the
        // menu is left alone for 3 s first.
        client->Wait(3000);
        EXPECT_NO_THROW(client->AssertNotVisible("KinoaMainButton")) << "the capped message opened again";
        client->Tap("MainMenuKinoaIcon1");
        // Expected rather than asserted, so a failure here still lets the game be stopped and its
        // exit code checked.
        EXPECT_NO_THROW(client->WaitForObject("KinoaDarkClose", 5000)) << "the lobby icon did not open its message";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
}

} // namespace
