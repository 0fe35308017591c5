// A driver in another process registers the game's adapter and calls its
// test operations by name over the test protocol.
#include "WireOnboarding.h"
#include "WireRoom.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using e2e::errorCodeOf;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

TEST(TestOperationsOverTheWire, ADriverRegistersTheAdapterPressesByNameAndTakesAScreenshot) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000));
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));

    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "GetRegisteredAdapterNames"), "Sallowmere");

    // The drawer by its level-data name, with retries while the room settles.
    std::string status = client->CallMethod("TestGameAdapter", "PressVirtual", {"Drawer"});
    for (int i = 0; status == "pending" && i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        status = client->CallMethod("TestGameAdapter", "GetPressVirtualStatus");
    }
    EXPECT_EQ(status, "true");

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "TakeScreenshot", {"run/room.png"}), "true");
    EXPECT_EQ(errorCodeOf([&] { client->CallMethod("TestGameAdapter", "TakeScreenshot", {"../escape.png"}); }), "INVALID_PARAM");
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "CloseZoomZone"), "") << "the drawer's close-up closes";
    EXPECT_EQ(errorCodeOf([&] { client->CallMethod("System.IO.File", "Delete", {"x"}); }), "TYPE_NOT_FOUND");
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "TakeScreenshotToMemory").substr(0, 8), "iVBORw0K");

    client->SetPlayerPrefInt("DriverZero", 0);
    EXPECT_EQ(client->GetPlayerPref("DriverZero"), "0");

    const std::filesystem::path shot = std::filesystem::path(data.path()) / "screenshots" / "run" / "room.png";
    for (int i = 0; !std::filesystem::exists(shot) && i < 50; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.path()) / "escape.png"));

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

// The object tree reports a label as it reads after a language switch: the
// first room's story dialog's "Next" in Arabic, and in English again.
TEST(TestOperationsOverTheWire, TheObjectTreeReportsALabelInTheLanguageSwitchedTo) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("DodCatNext", 20000)) << "the first room's story dialog did not open";
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    auto textOf = [&](const std::string& id, const std::string& wanted) {
        std::string text = "<not in the tree>";
        for (int i = 0; i < 50 && text != wanted; ++i) {
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (const auto& o : client->GetObjectTree().objects)
                if (o.id == id) text = o.displayText;
        }
        return text;
    };
    EXPECT_EQ(textOf("DodCatNext", "Next"), "Next");
    const std::string arabicNext = "\u0627\u0644\u062a\u0627\u0644\u064a";
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "SetLanguage", {"Arabic"}), "true");
    EXPECT_EQ(textOf("DodCatNext", arabicNext), arabicNext) << "the tree kept the English label";
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "SetLanguage", {"English"}), "true");
    EXPECT_EQ(textOf("DodCatNext", "Next"), "Next");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

// SetTargetFrameRate paces the running game: the loop's target and vertical
// sync change at once, and the frames the clock sees slow to the target.
TEST(TestOperationsOverTheWire, TheTargetFrameRateTheDriverSetsPacesTheGame) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000));
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    auto report = [&] { return nlohmann::json::parse(client->CallMethod("TestGameAdapter", "GetFrameRate")); };

    nlohmann::json rate = report();
    EXPECT_EQ(rate.at("targetFrameRate").get<double>(), 60) << "--fps sets the loop's target";
    EXPECT_EQ(rate.at("vSyncCount").get<int>(), 1);

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "SetTargetFrameRate", {"20"}), "20");
    rate = report();
    EXPECT_EQ(rate.at("targetFrameRate").get<double>(), 20);
    EXPECT_EQ(rate.at("vSyncCount").get<int>(), 0);
    // The measured rate covers the last frames: once they all ran at the
    // new target it stays at or below it (a busy machine only slows it).
    double measured = rate.at("measuredFrameRate").get<double>();
    for (int i = 0; i < 100 && measured > 21; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        measured = report().at("measuredFrameRate").get<double>();
    }
    EXPECT_LE(measured, 21) << "the game still runs faster than its target";
    EXPECT_GT(measured, 0);

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

// On the --fixed-step clock the game runs unpaced and a driver's wait in game
// time lasts that many frames: 2 s are at least 120 frames, and the loop's
// own clock sees 60 of them a second however fast they ran.
TEST(TestOperationsOverTheWire, AnUnpacedGameOnItsFixedStepClockCountsTheDriversWaitsInFrames) {
    e2e::WireGame wire(false, e2e::Pacing::Unpaced);
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000));
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    auto report = [&] { return nlohmann::json::parse(client.CallMethod("TestGameAdapter", "GetFrameRate")); };
    const nlohmann::json before = report();
    EXPECT_EQ(before.at("targetFrameRate").get<double>(), 0) << "no pacing";
    client.Wait(2000); // game time: the client was switched to it
    const nlohmann::json after = report();
    EXPECT_GE(after.at("frameCount").get<int64_t>() - before.at("frameCount").get<int64_t>(), 120);
    EXPECT_NEAR(after.at("measuredFrameRate").get<double>(), 60, 1e-3);
    EXPECT_EQ(errorCodeOf([&] { client.WaitGameTime(0); }), "<no error>");
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
