/*
 * Checks PNG files and the two render backends against real files, a stepped frame loop and SDL's
 * dummy video driver. The PngIO tests send a generated picture through memory and disk, then feed
 * in missing, malformed and truncated input and read the error text. The backend tests use
 * RenderFixture, where one loop.frame() makes the attached backend draw the world into a
 * framebuffer that the test reads by pixel. Screen size is global state, so a change made through
 * Screen or by opening the window shows in the next frame drawn.
 */
#include "RenderTestUtil.h"

#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "engine/render/SdlWindowBackend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace rendertest;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    // The process id and test name keep parallel test processes apart. Removing the path first
    // clears what an earlier run with the same id may have left. current_test_info() is null
    // outside a running test, so construct this only inside a test body.
    TempDir() {
        path = fs::temp_directory_path() / ("deskbound-render-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Each channel varies differently, so swapped channels or axes show up. The cast wraps: at x = 39,
// 39 * 7 = 273 is stored as 17. Alpha varies too, from 255 down to 237 in the 13 x 7 picture, so
// the round trip covers pixels that are not opaque.
Image gradient(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                                static_cast<uint8_t>((x + y) * 3), static_cast<uint8_t>(255 - x - y)});
    return img;
}

} // namespace

TEST(PngIO, WriteReadRoundTripAndNoTemporaryLeftBehind) {
    TempDir dir;
    const Image img = gradient(13, 7);
    const fs::path file = dir.path / "shot.png";
    std::string error;
    ASSERT_TRUE(PngIO::write(file, img, &error)) << error;
    auto back = PngIO::read(file, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, img);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 1) << "only the PNG";

    // Overwriting replaces the file whole.
    ASSERT_TRUE(PngIO::write(file, gradient(3, 2)));
    EXPECT_EQ(PngIO::read(file)->width(), 3);

    auto bytes = PngIO::encode(img);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*PngIO::decode(*bytes), img);
}

TEST(PngIO, BadInputGivesClearErrors) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(PngIO::read(dir.path / "missing.png", &error));
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;

    const fs::path junk = dir.path / "junk.png";
    std::ofstream(junk) << "this is not a picture";
    EXPECT_FALSE(PngIO::read(junk, &error));
    EXPECT_NE(error.find("not a readable PNG"), std::string::npos) << error;

    // A PNG cut short.
    auto bytes = *PngIO::encode(gradient(40, 40));
    // Half the bytes still begin with an intact PNG signature, so decoding has to fail on the
    // missing data and not on the file type.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(PngIO::decode(bytes, &error));
    EXPECT_FALSE(error.empty());

    EXPECT_FALSE(PngIO::write(dir.path / "empty.png", Image(), &error));
    // Missing parent directories are not created by the write; the error carries the system's own
    // text for the failure.
    EXPECT_FALSE(PngIO::write(dir.path / "no" / "such" / "dir.png", gradient(2, 2), &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST_F(RenderFixture, BackendDrawsAtTheRenderPhaseAndCaptures) {
    addCamera("Cam", {0, 0, 1, 1});
    addSprite("Red", kRed);
    EXPECT_TRUE(renderer.frame().empty()) << "nothing drawn before the first frame";
    loop.frame();
    Image shot = renderer.captureFrame();
    ASSERT_EQ(shot.width(), 100);
    // At 10 pixels per unit the 20 x 20 sprite covers pixels 40 to 59 around the centre, so (50,
    // 50) is sprite and (5, 5) is background.
    EXPECT_EQ(shot.pixelFromBottom(50, 50), kRed);
    EXPECT_EQ(shot.pixelFromBottom(5, 5), kBlue);
    EXPECT_EQ(renderer.stats().items, 1);

    TempDir dir;
    ASSERT_TRUE(renderer.writePng(dir.path / "frame.png"));
    EXPECT_EQ(*PngIO::read(dir.path / "frame.png"), shot);

    LogCapture log;
    EXPECT_FALSE(renderer.writePng(dir.path / "missing" / "frame.png"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "screenshot not written"));

    // The frame follows the screen's size; a detached backend stops drawing.
    Screen::setSize(64, 32);
    loop.frame();
    EXPECT_EQ(renderer.frame().width(), 64);
    renderer.detach();
    // The screen changes again after the detach; a width still at 64 shows that the frame was not
    // redrawn.
    Screen::setSize(10, 10);
    loop.frame();
    EXPECT_EQ(renderer.frame().width(), 64);
}

TEST_F(RenderFixture, BackendOutlivedByNothingItHooked) {
    // A backend destroyed while attached leaves no working hook behind.
    {
        SoftwareRenderer second;
        second.attach(loop);
    }
    // The fixture's own renderer is still attached, so this frame runs the render phase after the
    // second one is gone. Getting through it is the whole check.
    addCamera();
    loop.frame();
    SUCCEED();
}

TEST_F(RenderFixture, CameraWithBadSizeIsLoggedAndDrawsNothing) {
    LogCapture log;
    Camera* cam = addCamera("Flat", {0, 0, 1, 1});
    cam->orthographicSize = 0;
    addSprite("Red", kRed);
    // Two frames but one message expected: the problem is logged once, not per frame. The
    // background is still painted.
    loop.frame();
    loop.frame();
    EXPECT_EQ(pixel(50, 50), kBlue);
    EXPECT_EQ(log.count("Flat: camera with orthographic size"), 1u);
}

TEST_F(RenderFixture, WindowBackendOpensOnlyWhenAskedAndPresents) {
    SdlWindowBackend window;
    EXPECT_FALSE(window.isOpen());
    addCamera("Cam", {0, 0, 1, 1});
    addSprite("Red", kRed);
    window.renderFrame(world()); // closed: draws into its framebuffer only
    EXPECT_EQ(window.frame().pixelFromBottom(50, 50), kRed);

    // SDL's offscreen driver needs no display.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The driver must be chosen before open(), because SDL reads the variable when video starts.
    if (!window.open("Deskbound test", 80, 60)) GTEST_SKIP() << "SDL dummy video driver unavailable";
    EXPECT_EQ(Screen::width(), 80);
    EXPECT_EQ(Screen::height(), 60);
    // Detaching the fixture's renderer leaves the window as the backend that draws this loop's
    // frames.
    renderer.detach();
    window.attach(loop);
    loop.frame();
    EXPECT_EQ(window.captureFrame().width(), 80);
    // With 60 rows for 10 units a unit is 6 pixels, so the sprite is 12 pixels wide around (40,
    // 30).
    EXPECT_EQ(window.frame().pixelFromBottom(40, 30), kRed);
    window.close();
    EXPECT_FALSE(window.isOpen());
}
