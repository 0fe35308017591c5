// The start scene's animated placeholder, seen by the real executable.
#include "ProcessRunner.h"
#include "engine/render/PngIO.h"

#include <gtest/gtest.h>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

engine::Rgba8 beaconAfter(int frames, const TempDir& data) {
    std::string shot = (data / ("frame-" + std::to_string(frames) + ".png")).string();
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", std::to_string(frames), "--data", data.path(),
                                         "--content", kContent, "--screenshot", shot});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Animation"), std::string::npos) << r.output; // no animation errors or warnings
    auto image = engine::PngIO::read(shot);
    if (!image) {
        ADD_FAILURE() << "no screenshot after " << frames << " frames";
        return {};
    }
    // The beacon's centre: world (-7, -3.5) on the 1920 x 1080 frame.
    return image->pixel(260, 890);
}

} // namespace

TEST(AnimatedStartSceneTest, HeadlessScreenshotsAtTwoFrameCountsDiffer) {
    TempDir data;
    engine::Rgba8 early = beaconAfter(120, data);
    engine::Rgba8 later = beaconAfter(150, data);
    EXPECT_FALSE(early.r == later.r && early.g == later.g && early.b == later.b)
        << int(early.r) << "," << int(early.g) << "," << int(early.b);
    // Both show the beacon, not the background (0.35, 0.3, 0.26).
    for (engine::Rgba8 c : {early, later}) EXPECT_GT(c.r + c.g + c.b, 3 * 0.35 * 255) << int(c.r);
}
