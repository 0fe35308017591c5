// The game in a real window on a virtual X server: it opens windowed at
// 1280x720, the room's settings switch it to desktop fullscreen (the
// display's 1920x1080) and back as a player taps them, the choice is stored
// under "fullscreen", and a restart on the same data opens it fullscreen.
// The game's screen and the window the X server shows must agree.
// Without Xvfb the test skips, except under CI, where it fails.
// DESKBOUND_SCREENSHOT_DIR, when set, receives what the X server's screen
// shows with the room's settings open, windowed and fullscreen.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "WireOnboarding.h"

#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using e2e::errorCodeOf;
using test_support::ScopedEnvironmentVariable;
using test_support::TempDir;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kWindowed = "1280x720";
const std::string kFullscreen = std::to_string(VirtualDisplay::kWidth) + "x" + std::to_string(VirtualDisplay::kHeight);
// Where the X server shows the window: centred, or over the whole screen.
const std::string kWindowedPlace = kWindowed + "+320+180";
const std::string kFullscreenPlace = kFullscreen + "+0+0";

// The sanitizers' options for a game in a window: SDL loads the X client
// libraries and unloads them at its exit, and what they still hold then
// cannot be told from a leak of the game's own (the headless runs check
// those), so a windowed game is not leak-checked.
std::string windowedSanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string(options && *options ? std::string(options) + ":" : "") + "detect_leaks=0";
}

// The game in a window on `display` (SDL's X11 driver), past the onboarding,
// the test adapter registered.
struct WindowedRun {
    WindowedRun(const VirtualDisplay& shownOn, const std::string& data)
        : display(shownOn), displayName("DISPLAY", display.name().c_str()), videoDriver("SDL_VIDEODRIVER", "x11"),
          sanitizers("ASAN_OPTIONS", windowedSanitizerOptions().c_str()),
          game(kGame, {"--fps", "60", "--test-server=0", "--data", data, "--content", kContent}) {
        const int port = game.waitForTestServerPort(60);
        EXPECT_GT(port, 0);
        if (port <= 0) return;
        client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        openedAs = screenSize();
        client->WaitForObject("drawer", 20000); // Room A1 is in
        e2e::passOnboarding(*client);
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        client->Wait(1500); // the loading panel lifts
    }
    int stop() {
        client.reset();
        return game.stop();
    }

    std::string screenSize() { return client->CallMethod("TestGameAdapter", "GetScreenSize"); }
    std::string windowPlace() { return display.windowGeometry("Deskbound"); }
    // What `read` answers once it is `wanted`, or its last answer after ten seconds.
    std::string waitFor(const std::function<std::string()>& read, const std::string& wanted) {
        std::string seen = read();
        for (int i = 0; i < 100 && seen != wanted; ++i) {
            client->Wait(100);
            seen = read();
        }
        return seen;
    }
    // The game's screen and the X server's window, each once it is as wanted.
    void expectShown(const std::string& size, const std::string& place) {
        EXPECT_EQ(waitFor([&] { return screenSize(); }, size), size);
        EXPECT_EQ(waitFor([&] { return windowPlace(); }, place), place);
    }
    // The room's settings opened from the HUD, as a player does.
    void openSettings() {
        ASSERT_NO_THROW(client->WaitForObject("HudSettingsButton", 5000));
        client->Tap("HudSettingsButton");
        ASSERT_NO_THROW(client->WaitForObject("SettingsFullscreenToggle", 4000));
        client->Wait(500); // the dialog's opening animation
    }
    // Which of the fullscreen pair shows: "on", "off", or "both"/"none" (a fault).
    std::string fullscreenPair() {
        const bool on = errorCodeOf([&] { client->AssertVisible("SettingsFullscreenOn"); }) == "<no error>";
        const bool off = errorCodeOf([&] { client->AssertVisible("SettingsFullscreenOff"); }) == "<no error>";
        if (on == off) return on ? "both" : "none";
        return on ? "on" : "off";
    }
    // The X server's screen as it is now, into DESKBOUND_SCREENSHOT_DIR when that is set.
    void picture(const std::string& name) {
        const char* folder = std::getenv("DESKBOUND_SCREENSHOT_DIR");
        if (!folder) return;
        client->Wait(500); // a few frames drawn at the new size
        EXPECT_TRUE(display.capture(fs::path(folder) / name)) << name;
    }

    const VirtualDisplay& display;
    ScopedEnvironmentVariable displayName;
    ScopedEnvironmentVariable videoDriver;
    ScopedEnvironmentVariable sanitizers;
    GameProcess game;
    std::unique_ptr<driver::CorvaneTestClient> client;
    std::string openedAs; // the screen's size when the test server first answered
};

bool underCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

TEST(WindowFullscreen, TheSettingsToggleSwitchesTheRealWindowStoresTheChoiceAndARestartOpensInIt) {
    VirtualDisplay display;
    if (!display.started()) {
        if (underCi()) FAIL() << "no virtual X server: " << display.problem();
        GTEST_SKIP() << "no virtual X server: " << display.problem();
    }
    TempDir data;
    {
        WindowedRun run(display, data.string());
        ASSERT_TRUE(run.client);
        EXPECT_EQ(run.openedAs, kWindowed) << "a first start opens a window, not fullscreen";
        run.expectShown(kWindowed, kWindowedPlace);
        EXPECT_EQ(errorCodeOf([&] { run.client->GetPlayerPref("fullscreen"); }), "KEY_NOT_FOUND");
        ASSERT_NO_FATAL_FAILURE(run.openSettings());
        EXPECT_EQ(run.fullscreenPair(), "off");
        run.picture("settings-fullscreen-off.png");

        // Each tap switches; fullscreen last, for the restart.
        struct Step {
            const char* name;
            const std::string& size;
            const std::string& place;
            const char* pair;
            const char* stored;
            const char* picture;
        };
        const Step steps[] = {
            {"fullscreen: the window covers the display", kFullscreen, kFullscreenPlace, "on", "1", "settings-fullscreen-on.png"},
            {"windowed: the window gets its size and place back", kWindowed, kWindowedPlace, "off", "0", nullptr},
            {"fullscreen again", kFullscreen, kFullscreenPlace, "on", "1", nullptr},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            run.client->Tap("SettingsFullscreenToggle");
            run.expectShown(step.size, step.place);
            EXPECT_EQ(run.fullscreenPair(), step.pair);
            EXPECT_EQ(run.client->GetPlayerPref("fullscreen"), step.stored);
            if (step.picture) run.picture(step.picture);
        }
        EXPECT_EQ(run.stop(), 0);
    }
    WindowedRun again(display, data.string());
    ASSERT_TRUE(again.client);
    EXPECT_EQ(again.openedAs, kFullscreen) << "the stored choice opens the window fullscreen";
    again.expectShown(kFullscreen, kFullscreenPlace);
    EXPECT_EQ(again.client->GetPlayerPref("fullscreen"), "1");
    ASSERT_NO_FATAL_FAILURE(again.openSettings());
    EXPECT_EQ(again.fullscreenPair(), "on");
    again.client->Tap("SettingsFullscreenToggle");
    {
        SCOPED_TRACE("a window opened fullscreen goes back to 1280x720");
        again.expectShown(kWindowed, kWindowedPlace);
    }
    EXPECT_EQ(again.stop(), 0);
}

} // namespace
