// Ads over the test protocol: a player past the tutorial plays Room A1 from
// the main menu; the level-done dialog's continue shows the preloaded
// interstitial of the level-complete placement as a full-screen placeholder,
// whose close the placement stores with its show times, and Room A2 starts.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireRoomA1Play.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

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
        setup.reset();
        ASSERT_EQ(first.stop(), 0);
    }
    GameProcess game(kGame, args);
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
    client->Wait(2000); // the loading panel lifts
    client->Tap("MainMenuPlayButton");
    ASSERT_NO_THROW(client->WaitForObject("door", 20000)) << "Room A1 did not start";
    client->Wait(2000);
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));

    ASSERT_NO_THROW(client->WaitForObject("LevelDoneContinueButton", 8000)) << "the level-done dialog did not open";
    client->Wait(1000);
    client->Tap("LevelDoneContinueButton");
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

} // namespace
