// The device tier from its frame samples: the truncated mean, the memory
// rule, each tier's quality level and resolution, the hand-over to the
// loading gate, the render quality handed to the renderers, and the tier
// event sent once per install.
#include "support/LevelTestUtil.h"

#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"
#include "game/analytics/EventLoggingController.h"
#include "game/startup/LoadingSceneController.h"
#include "game/startup/device/DeviceAnalyzerController.h"
#include "game/startup/device/DeviceAnalyzerManager.h"
#include "game/startup/device/RenderAnalayzer.h"

using namespace level_test;
using game::DeviceAnalyzerManager;
using Status = game::DeviceAnalyzerManager::DeviceStatus;

namespace {

// Fixes the screen at 1920 x 1080, so every expected size below is that size times the tier's
// factor; 0.7, for example, gives 1344 x 756.
class DeviceTierTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Screen::setSize(1920, 1080);
        startEngine();
    }
    // Screen and RenderQuality are static state, so both are put back here; otherwise the next
    // test in this binary would start with the last tier's quality.
    void TearDown() override {
        engine::Screen::reset();
        engine::RenderQuality::reset();
        LevelFixture::TearDown();
    }
    // The loading scene's benchmark: the gate, analytics, and the manager
    // under its own object with the controller and the frame counter.
    void buildBenchmark() {
        gate = add<game::LoadingSceneController>("Gate");
        auto* events = add<game::EventLoggingController>("Events");
        events->deviceQualityEvent.add([this](std::string tier) { sent.push_back(tier); });
        benchmark = world().createObject("Benchmark");
        manager = add<DeviceAnalyzerManager>("Manager", benchmark);
        holder = world().createObject("Load", benchmark);
        // Hidden at first, because the running test shows it: an active holder is how the tests
        // below see that the benchmark has begun.
        holder->setActive(false);
        counter = add<game::RenderAnalayzer>("Counter", benchmark);
        controller = add<game::DeviceAnalyzerController>("Controller", benchmark);
        // The controller and the counter point at each other. Both links are made before the first
        // frame, ahead of the test's own start 0.1 s later.
        controller->renderAnalayzer = counter;
        counter->deviceAnalyzerController = controller;
        counter->holder = holder;
    }

    game::LoadingSceneController* gate = nullptr;
    engine::GameObject* benchmark = nullptr;
    engine::GameObject* holder = nullptr;
    DeviceAnalyzerManager* manager = nullptr;
    game::RenderAnalayzer* counter = nullptr;
    game::DeviceAnalyzerController* controller = nullptr;
    std::vector<std::string> sent;
};

} // namespace

TEST_F(DeviceTierTest, TheRatingIsTheTruncatedMeanOfFourWindows) {
    buildBenchmark();
    frames(1);
    controller->StartFpsTest();
    // Three windows leave the test running and the store untouched, so a benchmark broken off here
    // counts as not done.
    for (int frames : {20, 21, 22}) controller->AddFrameSample(frames, 1);
    EXPECT_FALSE(store().hasKey(DeviceAnalyzerManager::kRatingKey)) << "stored only after the fourth";
    EXPECT_TRUE(counter->testIsRunning);
    controller->AddFrameSample(24, 2);
    // (20 + 21 + 22 + 24) / 4 is 21.75, cut to 21 and not rounded to 22.
    EXPECT_EQ(controller->avgFpsValue, 21);
    EXPECT_EQ(store().getInt(DeviceAnalyzerManager::kRatingKey), 21);
    EXPECT_FALSE(counter->testIsRunning);
    EXPECT_EQ(manager->deviceStatus, Status::Low);
    // 21/30 is 0.7, exactly the lowest factor of the Low tier.
    EXPECT_FLOAT_EQ(DeviceAnalyzerManager::renderResolutionFactor, 0.7f);
}

TEST_F(DeviceTierTest, TiersFollowTheRatingAndTheMemoryRule) {
    struct Case {
        int memoryMB, rating;
        Status status;
        int quality;
        int width, height;
        bool lowEnd;
    };
    // The ratings come in pairs on either side of a limit: 10 and 11, 24 and 25, 50 and 51. Below
    // 1600 MB a rating up to 25 is treated as 5, and 5/30 is raised to the floor of 0.5, giving
    // 960 x 540. One step past either limit, a rating of 26 or a memory of 1600 MB, the rule no
    // longer applies and the device is Medium.
    for (const Case& c : {Case{4096, 10, Status::UltraLow, 0, 960, 540, true},   // max(10/30, 0.5)
                          Case{4096, 11, Status::Low, 0, 1344, 756, true},       // 11/30 < 0.7
                          Case{4096, 24, Status::Low, 0, 1536, 864, true},       // 24/30 = 0.8
                          Case{4096, 25, Status::Medium, 1, 1728, 972, false},   // 0.9
                          Case{4096, 50, Status::Medium, 1, 1728, 972, false},
                          Case{4096, 51, Status::High, 2, 1920, 1080, false},
                          Case{1500, 25, Status::UltraLow, 0, 960, 540, true},   // treated as 5
                          Case{1599, 3, Status::UltraLow, 0, 960, 540, true},
                          Case{1500, 26, Status::Medium, 1, 1728, 972, false},
                          Case{1600, 25, Status::Medium, 1, 1728, 972, false}}) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, rating " + std::to_string(c.rating));
        // The flag is static and would keep the value of the row before, so it is cleared to let
        // each row's own tier decide it.
        game::Constants::isLowEndDevice = false;
        doubles.device->memoryMB = c.memoryMB;
        // Made on its own, outside the world, so no start code runs and only the tier calculation
        // is tested.
        DeviceAnalyzerManager m;
        m.SetResolutionAndQuality(c.rating);
        EXPECT_EQ(m.deviceStatus, c.status);
        EXPECT_EQ(DeviceAnalyzerManager::qualityLevel, c.quality);
        EXPECT_EQ(m.resolutionWidth, c.width);
        EXPECT_EQ(m.resolutionHeight, c.height);
        EXPECT_EQ(game::Constants::isLowEndDevice, c.lowEnd);
        // What the renderers draw with from now on.
        const engine::RenderQuality& drawn = engine::RenderQuality::current();
        EXPECT_EQ(drawn.level, c.quality);
        // The factor handed to the renderers has to match the size chosen above: 1728 / 1920 is
        // 0.9 for the Medium tier.
        EXPECT_FLOAT_EQ(drawn.resolutionFactor, static_cast<float>(c.width) / 1920.0f);
        EXPECT_EQ(drawn.blurPasses(), c.quality + 1);
    }
    EXPECT_EQ(DeviceAnalyzerManager::TierName(Status::UltraLow), "ultraLowDevice");
    EXPECT_EQ(DeviceAnalyzerManager::TierName(Status::High), "highDevice");
}

TEST_F(DeviceTierTest, TheBenchmarkRunsOnceAndTheEventIsSentOncePerInstall) {
    // Enough memory to keep the low-memory rule out, so the tier follows from the frame rate
    // alone.
    doubles.device->memoryMB = 4096;
    buildBenchmark();
    seconds(0.05);
    EXPECT_FALSE(holder->activeSelf()) << "the test starts 0.1 s after start";
    seconds(0.1);
    EXPECT_TRUE(holder->activeSelf());
    seconds(2.1); // four windows of 0.5 s at 60 frames a second
    ASSERT_EQ(controller->fpsSamples.size(), 4u);
    // At 60 frames a second a window of 0.5 s holds 30 frames, and the rating is that count, not
    // the rate per second. One frame either way is allowed for frames that fall on a window's
    // edge.
    const int rating = store().getInt(DeviceAnalyzerManager::kRatingKey);
    EXPECT_GE(rating, 29);
    EXPECT_LE(rating, 31);
    EXPECT_EQ(manager->deviceStatus, Status::Medium);
    EXPECT_EQ(sent, std::vector<std::string>{"mediumDevice"});
    EXPECT_EQ(store().getString(DeviceAnalyzerManager::kSentKey), "aaa");
    seconds(0.2);
    EXPECT_TRUE(gate->deviceAnalyzeDone);
    EXPECT_FALSE(benchmark->activeSelf()) << "the benchmark object is hidden after the hand-over";
    EXPECT_TRUE(manager->logFrameRate);

    // The next start applies the stored rating at once and sends nothing.
    store().save();
    restartEngine();
    // The list belongs to the fixture and still holds the tier sent in the first run.
    // buildBenchmark adds a new listener, which would append any second event to it.
    sent.clear();
    buildBenchmark();
    frames(1);
    EXPECT_EQ(manager->deviceStatus, Status::Medium);
    EXPECT_FALSE(holder->activeSelf()) << "no second benchmark";
    seconds(0.2);
    EXPECT_TRUE(gate->deviceAnalyzeDone);
    EXPECT_TRUE(sent.empty());
}

TEST_F(DeviceTierTest, LeavingBeforeTheFourthWindowStoresNothing) {
    buildBenchmark();
    // The test begins at 0.1 s, so windows close at about 0.6 and 1.1 s: some samples exist, but
    // fewer than four.
    seconds(1.2);
    EXPECT_GE(controller->fpsSamples.size(), 1u);
    world().destroyImmediate(benchmark);
    // Long enough for the remaining windows to end if anything went on counting after the object
    // was destroyed.
    seconds(2);
    EXPECT_FALSE(store().hasKey(DeviceAnalyzerManager::kRatingKey));
    EXPECT_TRUE(sent.empty());
}
