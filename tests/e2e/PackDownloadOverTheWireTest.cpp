// The level packs on demand, as a phone has them, over the wire: a fresh
// data folder and a device profile that leaves the on-demand packs to
// download from a pack server (tools/level_packs.py on a free loopback port,
// sending slowly enough that the download's progress can be read). The game
// passes its loading scene (age and consent answered by the stand-in and
// stored), Room A1 is played, and the download wall stands before Room A2
// (nothing of it loads); its download comes down with its progress shown and
// checked, and Room A2 plays; attribution, which the stand-in's consent
// allows, has started. A second start with the packs on the device shows no
// dialog. A player who has reached the seventh room is asked once whether
// to download the rest, and the download runs in the background.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireRoomA1Play.h"
#include "WireRoomPlay.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kSource = DESKBOUND_SOURCE_DIR;
const std::string kContent = kSource + "/content";
const std::string kPacksTool = kSource + "/tools/level_packs.py";

// The shipped profile with the on-demand packs left to download from `source`.
std::string onDemandProfile(const std::filesystem::path& folder, const std::string& source) {
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["packs"] = {{"allOnDevice", false}, {"source", source}};
    const std::filesystem::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// The packs built from the content and served on a free port, `rate` bytes a second.
class PackServer {
public:
    explicit PackServer(int rate) {
        ProcessResult built = runProcess("/usr/bin/env", {"python3", kPacksTool, "build", "--content", kContent, "--out", packs_.path()});
        EXPECT_EQ(built.exitCode, 0) << built.output;
        server_.emplace("/usr/bin/env", std::vector<std::string>{"python3", kPacksTool, "serve", "--dir", packs_.path(), "--port",
                                                                 "0", "--rate", std::to_string(rate)});
        const std::string listening = server_->waitForLine("pack server listening on 127.0.0.1:", 30);
        if (!listening.empty()) url_ = "http://127.0.0.1:" + listening.substr(listening.rfind(':') + 1);
    }
    // Empty when the server did not start.
    const std::string& url() const { return url_; }

private:
    TempDir packs_;
    std::optional<GameProcess> server_;
    std::string url_;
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

bool gone(driver::CorvaneTestClient& client, const std::string& id) {
    return e2e::errorCodeOf([&] { client.AssertNotVisible(id); }) == "<no error>";
}

// The text of a panel of the wall while it shows ("DownloadProgress/Percent", say), else "".
std::string wallText(driver::CorvaneTestClient& client, const std::string& path) {
    for (const auto& object : client.GetObjectTree().objects)
        if (object.active && object.debugPath.ends_with(path)) return object.displayText;
    return "";
}

TEST(PackDownloadOverTheWire, TheWallStandsBeforeAMissingPackWhichDownloadsAndTheNextStartShowsNoDialog) {
    // Room A2's pack, a little over half a megabyte, takes about four seconds.
    PackServer server(150'000);
    ASSERT_FALSE(server.url().empty()) << "the pack server did not start";
    TempDir config, data;
    const std::string profile = onDemandProfile(config.path(), server.url());

    {
        GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content",
                                 kContent, "--device-profile", profile});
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

        // Room A2's pack is not on the device: the wall, with the download
        // offer, before anything of the room is loaded.
        ASSERT_NO_THROW(client->WaitForObject("WallDownloadButton", 20000)) << "the wall did not stand before Room A2";
        EXPECT_NO_THROW(client->AssertNotVisible("home-button")) << "the game screen gave way to the menu";
        EXPECT_TRUE(gone(*client, e2e::idOf("Container"))) << "Room A2 was loaded behind the wall";
        EXPECT_EQ(prefOrEmpty(*client, "LevelStateRoomARoom A2"), "Active");
        // The size comes from the server's index: the pack's half megabyte reads 1MB.
        EXPECT_TRUE(eventually([&] { return wallText(*client, "DownloadInfo/Text").find(" 1MB") != std::string::npos; }, *client, 50))
            << wallText(*client, "DownloadInfo/Text");
        client->Wait(500);
        client->Tap("WallDownloadButton");

        // The progress panel follows the bytes as they come.
        std::vector<int> shown;
        for (int i = 0; i < 300 && prefOrEmpty(*client, "LevelDownloadStateRoomARoom A2") != "Downloaded"; ++i) {
            const std::string text = wallText(*client, "DownloadProgress/Percent");
            if (!text.empty() && text.back() == '%' && (shown.empty() || shown.back() != std::stoi(text)))
                shown.push_back(std::stoi(text));
            client->Wait(50);
        }
        EXPECT_TRUE(eventually([&] { return prefOrEmpty(*client, "LevelDownloadStateRoomARoom A2") == "Downloaded"; }, *client))
            << "the pack did not come down";
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](int p) { return p > 0 && p < 100; }))
            << "no progress between 0% and 100% was shown (" << testing::PrintToString(shown) << ")";
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << testing::PrintToString(shown);
        EXPECT_TRUE(std::filesystem::exists(data.path() / "packs/on_demand_level_pack_2/.pack-complete"));
        EXPECT_TRUE(std::filesystem::exists(data.path() / "packs/on_demand_level_pack_2/rooms/a2/InteractableAssets.json"));
        EXPECT_TRUE(eventually([&] { return e2e::errorCodeOf([&] { client->AssertNotVisible("WallRetryButton"); }) == "<no error>"; }, *client))
            << "the wall's progress did not end";

        // Play on: the menu's play button opens Room A2 from its pack.
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 10000));
        client->Tap("MainMenuPlayButton");
        EXPECT_NO_THROW(client->WaitForObject("home-button", 20000)) << "Room A2 did not load from its pack";
        EXPECT_NO_THROW(client->WaitForObject(e2e::idOf("Container"), 20000)) << "Room A2's objects are not there";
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
    GameProcess again(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent,
                              "--device-profile", profile});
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

// A data folder whose player has finished the first six rooms and plays
// the seventh (Room B2, on the device), the tutorial done.
void seedSeventhRoomReached(const std::filesystem::path& data) {
    std::vector<std::vector<std::string>> sets{{"isDiaryButtonActive", "1", "--type", "int"}};
    for (const char* room : {"A1", "A2", "A3", "A4", "A5", "B1"})
        sets.push_back({std::string("LevelStateRoom") + room[0] + "Room " + room, "Completed"});
    sets.push_back({"LevelStateRoomBRoom B2", "Active"});
    for (std::vector<std::string> args : sets) {
        args.insert(args.begin(), {"settings", "set"});
        args.insert(args.end(), {"--data", data.string()});
        ProcessResult set = runProcess(kTool, args);
        ASSERT_EQ(set.exitCode, 0) << set.output;
    }
}

TEST(PackDownloadOverTheWire, APlayerAtTheSeventhRoomIsAskedOnceAndTheRestComesDownInTheBackground) {
    PackServer server(0);
    ASSERT_FALSE(server.url().empty()) << "the pack server did not start";
    TempDir config, data;
    const std::string profile = onDemandProfile(config.path(), server.url());
    ASSERT_NO_FATAL_FAILURE(seedSeventhRoomReached(data.path()));
    const std::vector<std::string> args{"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content",
                                        kContent, "--device-profile", profile};
    {
        GameProcess game(kGame, args);
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("AskDownloadButton", 30000)) << "the main menu did not ask for the download";
        EXPECT_NE(prefOrEmpty(*client, "AskedForDownloadOnMainMenu"), "") << "the ask's time is not kept";
        ASSERT_TRUE(e2e::tapUntilGone(*client, "AskDownloadButton", "AskDownloadButton")) << "the ask dialog stays";
        // Every on-demand pack comes down without a dialog: a room of each.
        for (const char* key : {"LevelDownloadStateRoomDRoom D3", "LevelDownloadStateRoomDRoom D2", "LevelDownloadStateRoomARoom A2"})
            EXPECT_TRUE(eventually([&] { return prefOrEmpty(*client, key) == "Downloaded"; }, *client, 400)) << key;
        for (const char* pack : {"on_demand_level_pack_0", "on_demand_level_pack_1", "on_demand_level_pack_2"})
            EXPECT_TRUE(std::filesystem::exists(data.path() / "packs" / pack / ".pack-complete")) << pack;
        EXPECT_NO_THROW(client->AssertNotVisible("WallDownloadButton"));
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
    // Within the day, and with nothing left to download, no second ask.
    GameProcess again(kGame, args);
    const int port = again.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 20000));
    client->Wait(2000);
    EXPECT_NO_THROW(client->AssertNotVisible("AskDownloadButton"));
    client.reset();
    EXPECT_EQ(again.stop(), 0);
}

} // namespace
