// The blurred room behind dialogs, over the wire: the help dialog opened
// from the HUD over Room A1 shows the room blurred behind its dim (the
// backdrop on, the pixels beside the dialog smooth where the sharp room
// has edges), and gone when it closes; Room O2's switch between its two
// views runs with the blurred transition, and the other view is shown
// after it.
#include "DriverErrors.h"
#include "ScreenshotOut.h"
#include "WireRoom.h"

#include "engine/render/PngIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The screen as it is, read back from the picture the game writes.
std::optional<engine::Image> screenshot(driver::CorvaneTestClient& client, const fs::path& data, const std::string& name) {
    client.CallMethod("TestGameAdapter", "TakeScreenshot", {name});
    const fs::path shot = data / "screenshots" / name;
    for (int i = 0; i < 200; ++i) {
        if (fs::exists(shot) && fs::file_size(shot) > 0)
            if (std::optional<engine::Image> image = engine::PngIO::read(shot)) return image;
        client.Wait(100);
    }
    return std::nullopt;
}

// The summed steps between neighbouring pixels in a strip of columns,
// each channel scaled by `scale` first (the dim's share that shows).
double edges(const engine::Image& image, int x0, int x1, double scale = 1) {
    double sum = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = x0; x + 1 < x1; ++x) {
            const engine::Rgba8 p = image.pixel(x, y), right = image.pixel(x + 1, y), below = image.pixel(x, y + 1);
            sum += std::abs(p.r - right.r) + std::abs(p.g - right.g) + std::abs(p.b - right.b);
            sum += std::abs(p.r - below.r) + std::abs(p.g - below.g) + std::abs(p.b - below.b);
        }
    return sum * scale;
}

int logLinesWith(const e2e::WireGame& wire, const std::string& text) {
    std::ifstream log(wire.data.path() / "logs" / "deskbound.log");
    int n = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

bool visible(driver::CorvaneTestClient& client, const std::string& id) {
    return e2e::errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

TEST(BlurBackdropOverTheWire, TheHelpDialogOverTheRoomShowsItBlurredBehindItsDim) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("lamp", 20000)) << "Room A1 did not start";
    ASSERT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    ASSERT_NO_THROW(client.WaitForObject("HudHelpButton", 20000));
    client.Wait(1500);
    EXPECT_FALSE(visible(client, "BlurBackdrop")) << "no backdrop over the plain room";
    const std::optional<engine::Image> sharp = screenshot(client, wire.data.path(), "sharp.png");
    ASSERT_TRUE(sharp);

    client.Tap("HudHelpButton");
    ASSERT_NO_THROW(client.WaitForObject("HelpCloseButton", 10000)) << "the help dialog did not open";
    for (int i = 0; i < 50 && !visible(client, "BlurBackdrop"); ++i) client.Wait(100);
    ASSERT_TRUE(visible(client, "BlurBackdrop")) << "the help dialog shows no blurred room";
    EXPECT_FLOAT_EQ(client.GetObjectInfo("BlurBackdrop").alpha, 1.0f) << "drawn as one opaque picture";
    client.Wait(500);
    const std::optional<engine::Image> blurred = screenshot(client, wire.data.path(), "blurred.png");
    ASSERT_TRUE(blurred);
    ASSERT_EQ(blurred->width(), sharp->width());
    e2e::savePicture(client, wire.data.path().string(), "dialog-blur.png");

    // Beside the dialog's box (the left sixth of the screen) the room shows
    // through the dim: as the sharp room, dimmed, it would have its edges
    // at the dim's share; blurred, far fewer.
    const int strip = sharp->width() / 6;
    const double sharpEdges = edges(*sharp, 0, strip, 0.4);
    const double blurredEdges = edges(*blurred, 0, strip);
    ASSERT_GT(sharpEdges, 0) << "the room shows no edges there to blur";
    EXPECT_LT(blurredEdges, sharpEdges * 0.5) << "the room behind the dialog is not smooth";
    EXPECT_NE(blurred->pixel(strip / 2, blurred->height() / 2), sharp->pixel(strip / 2, sharp->height() / 2));

    client.Tap("HelpCloseButton");
    bool gone = false;
    for (int i = 0; i < 50 && !gone; ++i) {
        gone = !visible(client, "BlurBackdrop");
        if (!gone) client.Wait(100);
    }
    EXPECT_TRUE(gone) << "the backdrop stays after the dialog closed";
    EXPECT_EQ(wire.stop(), 0);
}

TEST(BlurBackdropOverTheWire, RoomO2SwitchesItsViewThroughTheBlurredTransition) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room O2", "crate"));
    ASSERT_NO_THROW(client.WaitForObject("switch-scene", 10000));
    const float before = client.GetObjectInfo("switch-scene").positionX;
    EXPECT_FALSE(visible(client, "BlurBackdrop"));

    client.Tap("switch-scene");
    // The switch's transition ends in half a second; its log lines tell it ran.
    bool done = false;
    for (int i = 0; i < 100 && !done; ++i) {
        done = logLinesWith(wire, "transition done") > 0;
        if (!done) client.Wait(100);
    }
    EXPECT_TRUE(done) << "the switch ran without its transition";
    EXPECT_EQ(logLinesWith(wire, "transition: in 0.200000 s, held 0.200000 s, out 0.100000 s"), 1)
        << "a sideways switch: the longer phases";
    for (int i = 0; i < 50 && visible(client, "BlurBackdrop"); ++i) client.Wait(100);
    EXPECT_FALSE(visible(client, "BlurBackdrop")) << "the blurred room stays after the transition";
    const float after = client.GetObjectInfo("switch-scene").positionX;
    EXPECT_FLOAT_EQ(after, -5.5f) << "the switch stands where it stood (" << before << "): the view did not change";

    // A switch back, slowed down twentyfold once tapped (a tap in slowed
    // time does not get on), is caught half-way for its picture.
    client.Tap("switch-scene");
    client.SetTimeScale(0.05f);
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        shown = visible(client, "BlurBackdrop");
        if (!shown) client.Wait(20);
    }
    if (shown) e2e::savePicture(client, wire.data.path().string(), "o2-transition.png");
    client.SetTimeScale(1);
    for (int i = 0; i < 100 && logLinesWith(wire, "transition done") < 2; ++i) client.Wait(100);
    EXPECT_EQ(logLinesWith(wire, "transition done"), 2) << "the switch back ran without its transition";
    for (int i = 0; i < 50 && client.GetObjectInfo("switch-scene").positionX != before; ++i) client.Wait(100);
    EXPECT_FLOAT_EQ(client.GetObjectInfo("switch-scene").positionX, before) << "the first view did not come back";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
