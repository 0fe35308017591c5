// The game's start-up code, run in-process on a fake clock.
#include "ProcessRunner.h"
#include "app/common/GameApp.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(GameAppTest, StartSceneLoadsAndRunsOnTheFakeClock) {
    TempDir data;
    engine::FakeClock clock;
    app::AppOptions options;
    options.headless = true;
    options.frames = 30;
    options.dataDir = data.path();
    options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    // The game holds the clock's address. The clock is declared first, so it is destroyed after
    // the game.
    app::GameApp game(options, &clock);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.startScene(), "Start");
    EXPECT_NE(game.engine().world().find("UI/DialogCanvas/MainMenu"), nullptr);
    const double started = engine::Time::time(); // after the loading scene's frames
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.framesRun(), 30);
    // 30 / 60 = 0.5 seconds; the small tolerance allows for rounding in the summed frame times.
    EXPECT_NEAR(engine::Time::time() - started, 0.5, 1e-4); // 30 frames of 1/60 s
}

TEST(GameAppTest, TheDeviceProfileOptionDrivesThePlatformServicesWhileTheAppRuns) {
    TempDir data;
    std::string error;
    // The profile does not exist yet, and parsing still succeeds: the file is read when the game
    // is constructed.
    auto options = app::AppOptions::parse(
        {"--headless", "--data", data.path().string(), "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content",
         "--device-profile", (data.path() / "phone.json").string()},
        &error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(app::AppOptions::parse({"--device-profile"}, &error));
    EXPECT_EQ(error, "--device-profile needs a file");

    // Remembers which services were in place, to check that they return once the game is
    // destroyed.
    platform::Services* before = &platform::services();
    std::ofstream(data.path() / "phone.json") << R"({"device": {"language": "fr"}})";
    {
        // Constructing the game is enough to install the profile's services; start() is not
        // called.
        app::GameApp game(*options);
        EXPECT_EQ(platform::services().device->localeLanguage(), "fr");
        platform::services().analytics->logEvent("app_open", {});
        EXPECT_TRUE(std::filesystem::exists(data.path() / "analytics.jsonl"));
    }
    EXPECT_EQ(&platform::services(), before);

    std::ofstream(data.path() / "phone.json") << "{ broken";
    // Capture begins before the game is constructed, because the constructor logs the profile
    // errors.
    engine::LogCapture log;
    app::GameApp game(*options);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "phone.json: not valid JSON: parse error at line 1"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "; every service uses its defaults"));
    // The default language is back, so nothing of the earlier "fr" profile remains.
    EXPECT_EQ(platform::services().device->localeLanguage(), "en");
}
