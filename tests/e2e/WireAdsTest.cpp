// Ads over the test protocol: a player past the tutorial plays Room A1 from
// the main menu; the level-done dialog's continue shows the preloaded
// interstitial of the level-complete placement as a full-screen placeholder,
// whose close the placement stores with its show times, and Room A2 starts.
// The game screen's banner has its close button; a tap on it tries to buy
// the ad removal, and when the store refuses it the remove-banner offer
// opens with the offer's hours filled in; closing it returns to the room.
// With the ads removed by the driver, the same continue shows none.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireLevelDone.h"
#include "WireRoomA1Play.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// A client of the started game, which has played from the main menu into
// Room A1; null (with the failure reported) when it did not get there.
std::unique_ptr<driver::CorvaneTestClient> playFromTheMainMenu(GameProcess& game) {
    const int port = game.waitForTestServerPort(60);
    if (port <= 0) {
        ADD_FAILURE() << "the game's test server did not start";
        return nullptr;
    }
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    try {
        client->WaitForObject("MainMenuPlayButton", 20000);
        client->Wait(2000); // the loading panel lifts
        client->Tap("MainMenuPlayButton");
        client->WaitForObject("door", 20000);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the main menu did not lead into Room A1: " << e.what();
        return nullptr;
    }
    return client;
}

// The shipped profile with a store that refuses the ad removal.
std::string writeRefusingStore(const std::filesystem::path& folder) {
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["store"]["outcomes"]["remove_ads"] = "fail";
    const std::filesystem::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// The text the driver reads on `id` once it holds `part` (the driver's view
// is refreshed every few seconds), or the last one read.
std::string textOnceItHolds(driver::CorvaneTestClient& client, const std::string& id, const std::string& part) {
    std::string text = "<not there>";
    for (int i = 0; i < 40 && text.find(part) == std::string::npos; ++i) {
        if (i > 0) client.Wait(200);
        for (const auto& o : client.GetObjectTree().objects)
            if (o.id == id) text = o.displayText;
    }
    return text;
}

TEST(WireAds, AnInterstitialPlaceholderShowsAtTheLevelCompletePlacementBeforeRoomA2) {
    TempDir data;
    const std::vector<std::string> args{"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent};
    {
        GameProcess first(kGame, args);
        const int port = first.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto setup = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(setup->WaitForObject("door", 20000));
        setup->SetPlayerPrefInt("isDiaryButtonActive", 1); // the tutorial is behind this player
        setup->SetPlayerPref("TutorialCompleted", "aaa");
        setup.reset();
        ASSERT_EQ(first.stop(), 0);
    }
    GameProcess game(kGame, args);
    auto client = playFromTheMainMenu(game);
    ASSERT_TRUE(client);
    client->Wait(2000);
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));

    ASSERT_NO_FATAL_FAILURE(e2e::continueAfterLevelDone(*client));
    // The placeholder is up for a second; its close stores the show on the placement.
    bool recorded = false;
    for (int i = 0; i < 50 && !recorded; ++i) {
        recorded = !client->GetPlayerPref("placement_level_complete_times").empty();
        if (!recorded) client->Wait(100);
    }
    EXPECT_TRUE(recorded) << "no interstitial showed at the level-complete placement";
    EXPECT_NO_THROW(client->WaitForObject("home-button", 8000)) << "Room A2's game screen is not shown";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

// The driver's RemoveAds takes the ads away in memory: the same finish of
// Room A1 shows no interstitial and goes on to Room A2.
TEST(WireAds, AfterTheDriverRemovesTheAdsNoInterstitialShowsAtTheLevelComplete) {
    TempDir data;
    {
        engine::SettingsStore settings; // a player past the first room's tutorial
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        settings.setString("TutorialCompleted", "aaa");
        ASSERT_TRUE(settings.save());
    }
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    auto client = playFromTheMainMenu(game);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "RemoveAds"), "");
    client->Wait(2000);
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));

    ASSERT_NO_FATAL_FAILURE(e2e::continueAfterLevelDone(*client));
    EXPECT_NO_THROW(client->WaitForObject("home-button", 8000)) << "Room A2's game screen is not shown";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");
    EXPECT_NE(e2e::errorCodeOf([&] { client->GetPlayerPref("placement_level_complete_times"); }), "<no error>")
        << "an interstitial showed with the ads removed";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

TEST(WireAds, TheBannersCloseButtonOffersTheNoBannerPeriodWhenTheAdRemovalFails) {
    TempDir data, config;
    {
        engine::SettingsStore settings; // a player past the first room's tutorial
        ASSERT_TRUE(settings.open(data.path()));
        settings.setInt("isDiaryButtonActive", 1);
        ASSERT_TRUE(settings.save());
    }
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent,
                             "--device-profile", writeRefusingStore(config.path())});
    auto client = playFromTheMainMenu(game);
    ASSERT_TRUE(client);
    ASSERT_NO_THROW(client->WaitForObject("BannerXButton", 10000)) << "no banner with its close button on the game screen";

    client->Tap("BannerXButton");
    ASSERT_NO_THROW(client->WaitForObject("RemoveBannerOfferText", 8000)) << "the refused ad removal did not open the offer";
    EXPECT_EQ(textOnceItHolds(*client, "RemoveBannerOfferText", "hours"),
              "Watch a short video and the banner is gone for 24 hours.");
    client->Wait(500);
    client->Tap("RemoveBannerCloseButton");
    EXPECT_NO_THROW(client->WaitForObject("BannerXButton", 8000)) << "the banner did not come back after the offer closed";
    EXPECT_NO_THROW(client->AssertNotVisible("RemoveBannerOfferText"));

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
