// Over the wire with the shipped device profile: a returning player's main
// menu shows the lucky wheel's button; its free spin starts the wheel by
// itself, the stop button brakes it, and the collect dialog pays the won
// sector once. The wheel stays open for a spin paid by a rewarded video (the
// local ad stand-in); the coins such a spin wins are logged as earned by
// video. DESKBOUND_SCREENSHOT_DIR, when set, receives the spinning wheel and
// the collect dialog.
#include "ScreenshotOut.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

struct Balance {
    int coins = 0, hints = 0, skips = 0;
    int total() const { return coins + hints + skips; }
};

Balance balance(driver::CorvaneTestClient& client) {
    const json record = shop_wire::inventory(client);
    if (!record.is_object()) return {};
    return {record.value("coinsBalance", 0), record.value("hintsBalance", 0), record.value("skipsBalance", 0)};
}

bool waitFor(driver::CorvaneTestClient& client, const std::function<bool()>& met, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 200) {
        if (met()) return true;
        client.Wait(200);
    }
    return met();
}

// The wheel spinning: its stop button braked it, and the collect dialog
// shows the won sector; what the collect paid.
Balance stopAndCollect(driver::CorvaneTestClient& client, const std::string& data, bool pictures) {
    EXPECT_NO_THROW(client.WaitForObject("SpinStopButton", 10000)) << "the wheel did not start spinning";
    if (pictures) e2e::savePicture(client, data, "lucky-wheel.png");
    e2e::errorCodeOf([&] { client.Tap("SpinStopButton"); }); // the wheel may have begun to stop by itself
    EXPECT_NO_THROW(client.WaitForObject("SpinCollectButton", 20000)) << "the wheel did not come to rest on a sector";
    if (pictures) e2e::savePicture(client, data, "lucky-wheel-collect.png");
    const Balance before = balance(client);
    client.Wait(300);
    client.Tap("SpinCollectButton");
    EXPECT_TRUE(waitFor(client, [&] { return balance(client).total() > before.total(); }, 5000)) << "collecting paid nothing";
    client.Wait(1000);
    const Balance after = balance(client);
    EXPECT_NO_THROW(client.AssertNotVisible("SpinCollectButton"));
    return {after.coins - before.coins, after.hints - before.hints, after.skips - before.skips};
}

// Coin earnings of the wheel in the analytics file, by how the spin was paid.
int wheelCoinEarnings(const std::string& data, const std::string& source) {
    std::ifstream lines(fs::path(data) / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        const json event = json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("event", "") != "economy_earn_virtual_currency") continue;
        const json& p = event.contains("parameters") ? event["parameters"] : json::object();
        if (p.value("placement", "") == "on_daily_reward" && p.value("source", "") == source) ++n;
    }
    return n;
}

TEST(WireWheel, AFreeSpinAndASpinForAVideoArePaidByTheCollectDialog) {
    TempDir data;
    shop_wire::seedReturningPlayer(kTool, data.path());
    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(client);
    ASSERT_NO_THROW(client->WaitForObject("MainMenuSpinButton", 30000)) << "the main menu shows no wheel button";
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client->Wait(4000); // the wheel's first look comes 3 s after start: a first run's spin is free

    client->Tap("MainMenuSpinButton");
    const Balance freeSpin = stopAndCollect(*client, data.path(), true);
    EXPECT_GT(freeSpin.total(), 0);
    EXPECT_FALSE(client->GetPlayerPref("timeOfLastFreeSpin").empty()) << "the free spin is not kept";

    // The wheel stays open: the next spins are paid by a video, until one wins coins.
    bool videoCoins = false;
    for (int spin = 0; spin < 6 && !videoCoins; ++spin) {
        ASSERT_NO_THROW(client->WaitForObject("SpinAgainButton", 8000)) << "no spin for a video after a stop";
        client->Wait(300);
        client->Tap("SpinAgainButton");
        const Balance won = stopAndCollect(*client, data.path(), false);
        videoCoins = won.coins > 0;
    }
    ASSERT_TRUE(videoCoins) << "six video spins won no coins";
    EXPECT_TRUE(waitFor(*client, [&] { return wheelCoinEarnings(data.path(), "rewarded_video") > 0; }, 5000))
        << "the coins of a video spin are not logged as earned by video";

    client->Tap("SpinCloseButton");
    EXPECT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 5000)) << "closing the wheel did not lead to the main menu";
    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
