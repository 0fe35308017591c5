// The room camera's bars on the shipped start scene, over the wire: the
// game is started headless at a 5:4, a 16:9, a 21:9 and a 2.5:1 screen, and
// with Room A1 up and again with the main menu open over it the main
// camera's viewport is read. Outside the aspect band 1.33 .. 2.415459 the
// view is letterboxed (5:4) or pillarboxed (2.5:1); inside it (16:9, 21:9)
// it fills the screen. DESKBOUND_SCREENSHOT_DIR, when set, receives Room
// A1 at 5:4 and at 21:9.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "WireOnboarding.h"

#include "support/TempDir.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

struct Size {
    std::string screen;    // --screen
    std::string viewport;  // x,y,width,height in pixels, y up
    std::string picture;   // written to DESKBOUND_SCREENSHOT_DIR, or ""
};

// 1080 * 1.25 / 1.33 = 1015 high, 32 px bars; 1080 * 2.415459 = 2609 wide, 46 px bars.
const Size kSizes[] = {
    {"1350x1080", "0,32,1350,1015", "screen-fitting-5x4.png"},
    {"1920x1080", "0,0,1920,1080", ""},
    {"2520x1080", "0,0,2520,1080", "screen-fitting-21x9.png"},
    {"2700x1080", "46,0,2609,1080", ""},
};

void copyScreenshot(driver::CorvaneTestClient& client, const fs::path& data, const std::string& name) {
    const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    client.CallMethod("TestGameAdapter", "TakeScreenshot", {name});
    const fs::path shot = data / "screenshots" / name;
    for (int i = 0; i < 100 && !(fs::exists(shot) && fs::file_size(shot) > 0); ++i) client.Wait(100);
    client.Wait(300); // the file is written whole by then
    std::error_code ec;
    fs::copy_file(shot, fs::path(dir) / name, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
}

TEST(ScreenFittingOverTheWire, OutsideTheAspectBandTheRoomAndTheMenuGetBars) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.screen);
        TempDir data;
        GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--screen", size.screen, "--data",
                                 data.path(), "--content", kContent});
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("drawer", 30000)) << "Room A1 did not come up";
        ASSERT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        EXPECT_EQ(client->CallMethod("TestGameAdapter", "GetScreenSize"), size.screen);
        EXPECT_EQ(client->CallMethod("TestGameAdapter", "GetCameraViewport"), size.viewport) << "in the room";
        if (!size.picture.empty()) copyScreenshot(*client, data.path(), size.picture);

        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
        client->CallMethod("TestGameAdapter", "OpenDialog", {"MainMenu"});
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 10000)) << "the main menu did not open";
        EXPECT_EQ(client->CallMethod("TestGameAdapter", "GetCameraViewport"), size.viewport) << "on the main menu";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
}

} // namespace
