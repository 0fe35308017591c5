// The real start-up over the wire: a fresh data folder, the level packs
// assembled by tools/level_packs.py and served by it on a free loopback
// port. The game passes its loading scene (age and consent answered by the
// stand-in and stored), Room A1 is played, Room A2's pack is missing so
// the download wall stands before it; its download comes down and is
// checked, and Room A2 plays; attribution, which the stand-in's consent
// allows, has started. A second start with the packs on the device shows
// no dialog.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireRoomA1Play.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kSource = DESKBOUND_SOURCE_DIR;
const std::string kContent = kSource + "/content";
const std::string kTool = kSource + "/tools/level_packs.py";

// Runs the game as players get it: the packs' wall honoured.
class RealPacks {
public:
    RealPacks() {
        if (const char* v = std::getenv("DESKBOUND_ALL_PACKS")) saved_ = v;
        unsetenv("DESKBOUND_ALL_PACKS");
    }
    ~RealPacks() {
        if (saved_) setenv("DESKBOUND_ALL_PACKS", saved_->c_str(), 1);
    }

private:
    std::optional<std::string> saved_;
};

// A stored value, or "" while the key is absent.
std::string prefOrEmpty(driver::CorvaneTestClient& client, const std::string& key) {
    try {
        return client.GetPlayerPref(key);
    } catch (const std::exception&) {
        return "";
    }
}

bool eventually(const std::function<bool()>& condition, driver::CorvaneTestClient& client, int tenthsOfSeconds = 200) {
    for (int i = 0; i < tenthsOfSeconds; ++i) {
        if (condition()) return true;
        client.Wait(100);
    }
    return condition();
}

TEST(PackDownloadOverTheWire, TheWallStandsBeforeAMissingPackWhichDownloadsAndTheNextStartShowsNoDialog) {
    RealPacks real;
    TempDir packs, data;
    ProcessResult built = runProcess("/usr/bin/env", {"python3", kTool, "build", "--content", kContent, "--out", packs.path()});
    ASSERT_EQ(built.exitCode, 0) << built.output;
    GameProcess server("/usr/bin/env", {"python3", kTool, "serve", "--dir", packs.path(), "--port", "0"});
    const std::string listening = server.waitForLine("pack server listening on 127.0.0.1:", 30);
    ASSERT_FALSE(listening.empty()) << "the pack server did not start";
    const std::string url = "http://127.0.0.1:" + listening.substr(listening.rfind(':') + 1);

    {
        GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content",
                                 kContent, "--pack-source", url});
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "the loading scene did not lead to Room A1";
        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
        EXPECT_EQ(client->GetPlayerPref("userAgePrefsKey"), "18");
        EXPECT_EQ(client->GetPlayerPref("gdprConsentStatus"), "NotRequired");
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");

        ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));
        ASSERT_NO_THROW(client->WaitForObject("TutorialDoneContinueButton", 5000)) << "Room A1 did not finish";
        client->Wait(500);
        client->Tap("TutorialDoneContinueButton");

        // Room A2's pack is not on the device: the wall, with the download offer.
        ASSERT_NO_THROW(client->WaitForObject("WallDownloadButton", 20000)) << "the wall did not stand before Room A2";
        EXPECT_NO_THROW(client->AssertNotVisible("home-button")) << "the game screen gave way to the menu";
        client->Wait(500);
        client->Tap("WallDownloadButton");
        EXPECT_TRUE(eventually([&] { return prefOrEmpty(*client, "LevelDownloadStateRoomARoom A2") == "Downloaded"; }, *client))
            << "the pack did not come down";
        EXPECT_TRUE(std::filesystem::exists(data.path() / "packs/on_demand_level_pack_2/.pack-complete"));
        EXPECT_TRUE(std::filesystem::exists(data.path() / "packs/on_demand_level_pack_2/rooms/a2/InteractableAssets.json"));
        EXPECT_TRUE(eventually([&] { return e2e::errorCodeOf([&] { client->AssertNotVisible("WallRetryButton"); }) == "<no error>"; }, *client))
            << "the wall's progress did not end";

        // Play on: the menu's play button opens Room A2 from its pack.
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 10000));
        client->Tap("MainMenuPlayButton");
        EXPECT_NO_THROW(client->WaitForObject("home-button", 20000)) << "Room A2 did not load from its pack";
        client->Wait(2500);
        EXPECT_NO_THROW(client->AssertNotVisible("WallDownloadButton"));
        EXPECT_NO_THROW(client->AssertNotVisible("LevelFailedOkButton")) << "Room A2 failed to load";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
        std::ifstream attribution(data.path() / "attribution.jsonl");
        std::string first;
        EXPECT_TRUE(std::getline(attribution, first) && first.find("\"start\"") != std::string::npos)
            << "the consent stand-in allows attribution, which started";
    }

    // A second start: the packs are there, no dialog shows.
    GameProcess again(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = again.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000));
    client->Wait(2000);
    for (const char* id : {"WallDownloadButton", "WallRetryButton", "FontDownloadButton", "AgeConfirmButton", "AskDownloadButton",
                           "AdditionalContentWifiDialogDownload", "AdditionalContentMobileDataDialogDownload"})
        EXPECT_NO_THROW(client->AssertNotVisible(id)) << id;
    EXPECT_EQ(client->GetPlayerPref("LevelDownloadStateRoomARoom A2"), "Downloaded");
    client->Tap("MainMenuPlayButton");
    EXPECT_NO_THROW(client->WaitForObject("home-button", 20000)) << "Room A2 did not load";
    client->Wait(2500);
    for (const char* id : {"WallDownloadButton", "LevelFailedOkButton"}) EXPECT_NO_THROW(client->AssertNotVisible(id)) << id;
    client.reset();
    EXPECT_EQ(again.stop(), 0);
}

} // namespace
