/*
 * Turns a few frame counts into one stored rating and hands it to DeviceAnalyzerManager. On a
 * first run start schedules StartFpsTest, RenderAnalayzer then calls AddFrameSample once per
 * window, and the last sample leads to ShowFpsResult. A later start finds the stored rating and
 * skips the test, but still calls the manager, because AnalyzeResults also lets loading go on.
 */
#include "game/startup/device/DeviceAnalyzerController.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/startup/device/DeviceAnalyzerManager.h"
#include "game/startup/device/RenderAnalayzer.h"
#include "platform/Services.h"

#include <numeric>

namespace game {

namespace {

constexpr const char* kTag = "DeviceAnalyzer";

void rate(int rating) {
    if (DeviceAnalyzerManager* manager = DeviceAnalyzerManager::instance.get()) manager->AnalyzeResults(rating);
    else engine::Log::warning(kTag, "no device analyzer manager: the tier is not applied");
}

} // namespace

void DeviceAnalyzerController::start() {
    engine::Log::info(kTag, "DeviceAnalyzer, start : " + std::to_string(engine::Time::realtimeSinceStartup()));
    if (settingsStore().hasKey(DeviceAnalyzerManager::kRatingKey)) {
        avgFpsValue = settingsStore().getInt(DeviceAnalyzerManager::kRatingKey);
        rate(avgFpsValue);
        return;
    }
    invoke("StartFpsTest", 0.1f);
}

void DeviceAnalyzerController::StartFpsTest() {
    fpsSamples.clear();
    if (RenderAnalayzer* counter = renderAnalayzer.get()) counter->StartFPSTest(kWindowSeconds);
    engine::Log::info(kTag, "DeviceAnalyzer, RAM: " + std::to_string(platform::services().device->systemMemoryMB()));
}

void DeviceAnalyzerController::AddFrameSample(int frames, float realTime) {
    engine::Log::info(kTag, "DeviceAnalyzer, AddFrameSample : " + std::to_string(frames) + " time: " +
                                std::to_string(realTime));
    fpsSamples.push_back(frames);
    if (fpsSamples.size() < kSamples) return;
    // Stops the counter before the result is worked out; a further sample would pass the size test
    // again and rate the device a second time.
    if (RenderAnalayzer* counter = renderAnalayzer.get()) counter->testIsRunning = false;
    ShowFpsResult();
}

void DeviceAnalyzerController::ShowFpsResult() {
    if (fpsSamples.empty()) return;
    const long long sum = std::accumulate(fpsSamples.begin(), fpsSamples.end(), 0LL);
    // Whole-number division drops the fraction: samples 14, 15, 15 and 15 sum to 59, and 59 / 4
    // gives 14.
    avgFpsValue = static_cast<int>(sum / static_cast<long long>(fpsSamples.size()));
    engine::Log::info(kTag, "DeviceAnalyzer, Average FPS : " + std::to_string(avgFpsValue));
    rate(avgFpsValue);
    settingsStore().setInt(DeviceAnalyzerManager::kRatingKey, avgFpsValue);
    settingsStore().save();
}

} // namespace game
